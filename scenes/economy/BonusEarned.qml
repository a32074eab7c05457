import QtQuick
import kit

// A level bonus is announced on a sign, which is then shot at from three sides.
Item {
    Group {
        id: show
        // Below the belt, which goes off at the same moment.
        x: 80; y: 202; width: 380; height: 70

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
            Plate { x: 9; y: 7; width: 54; height: 52; lip: 0 }
            Picture { name: "Icon"; x: 13; y: 10; width: 46 }
            Label { name: "Title"; outlined: true; color: Theme.gold; size: 16; x: 72; y: 4; width: 294; height: 23 }
            Label { name: "Bonus"; outlined: true; size: 26; x: 72; y: 26; width: 294; height: 35 }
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
