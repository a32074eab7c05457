import QtQuick
import kit

// A level bonus is announced on a sign, which is then shot at from three sides.
Item {
    Group {
        id: show
        x: 80; y: 172; width: 380; height: 92

        onTriggered: trigger => {
            if (trigger === "enter")
                enter.restart()
            else if (trigger === "can")
                toss.restart()
            else
                ({ right: rightSpark, bottom: bottomSpark, left: leftSpark })[trigger].fire()
        }

        Item {
            id: sign
            anchors.fill: parent

            Plate { anchors.fill: parent; tone: Theme.wood; radius: 16 }
            Plate { x: 9; y: 8; width: 72; height: 70; lip: 0 }
            Picture { name: "Icon"; x: 15; y: 13; width: 60 }
            Label { name: "Title"; outlined: true; color: Theme.gold; size: 18; x: 90; y: 8; width: 276; height: 28 }
            Label { name: "Bonus"; outlined: true; size: 28; x: 90; y: 36; width: 276; height: 42 }
        }
        Art { id: can; art: "scenery/tin-can"; x: 320; y: -40 }
        Burst { id: rightSpark; x: show.width; y: 40; count: 5; reach: 50 }
        Burst { id: bottomSpark; x: show.width / 2; y: show.height; count: 5; reach: 50 }
        Burst { id: leftSpark; y: 40; count: 5; reach: 50 }

        ParallelAnimation {
            id: enter
            NumberAnimation { target: sign; property: "scale"; from: 0.5; to: 1; duration: 280; easing.type: Easing.OutBack }
            PropertyAction { target: can; property: "x"; value: 320 }
            PropertyAction { target: can; property: "y"; value: -40 }
            PropertyAction { target: can; property: "rotation"; value: 0 }
        }
        // It is hit at the top of its flight, and knocked off the screen.
        SequentialAnimation {
            id: toss
            ParallelAnimation {
                NumberAnimation { target: can; property: "y"; to: -150; duration: 800; easing.type: Easing.OutQuad }
                NumberAnimation { target: can; property: "rotation"; to: -300; duration: 800 }
            }
            ParallelAnimation {
                NumberAnimation { target: can; property: "x"; to: 500; duration: 450 }
                NumberAnimation { target: can; property: "rotation"; to: 400; duration: 450 }
            }
        }
    }
}
