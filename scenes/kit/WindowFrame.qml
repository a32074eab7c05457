import QtQuick

// A window as tall as the screen. What is put inside it lies in its body, under the title.
Item {
    id: frame
    default property alias content: body.data
    property alias tone: board.tone
    // Whether it has a use for a tall screen's extra room. If not, it keeps its height and stands in the middle.
    property bool grows: true
    readonly property real slack: grows ? 0 : Math.floor((height - 960) / 2)

    data: [
        Fade {},
        Group {
            name: "Panel"
            passThrough: true
            anchors { fill: parent; margins: Theme.gap; topMargin: 46 + frame.slack; bottomMargin: Theme.gap + frame.slack }

            Plate { id: board; anchors.fill: parent; tone: Theme.parchment; radius: 18; lip: 8 }
            // A tap that hits nothing in the window must not reach the fade.
            MouseArea { anchors.fill: parent }
            Item { id: body; anchors { fill: parent; margins: 12; topMargin: 50; bottomMargin: 18 } }
            TitleBoard { y: -38; anchors.horizontalCenter: parent.horizontalCenter }
            HelpButton { optional: true; x: -2; y: -22 }
            CloseButton { x: parent.width - width + 2; y: -22 }
        }
    ]
}
