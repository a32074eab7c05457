import QtQuick
import kit

// A window that is a card table, with its "Title" above. What is put inside lies on the felt.
Item {
    default property alias content: felt.data

    data: [
        Fade {},
        Group {
            name: "Panel"
            passThrough: true
            width: parent.width - 12
            height: 860
            x: 6
            y: Math.round((parent.height - height) / 2) + 20

            Plate { anchors.fill: parent; tone: Theme.wood; radius: 36; lip: 8 }
            Rectangle {
                anchors { fill: parent; margins: 11; bottomMargin: 19 }
                radius: 27
                color: "#2f6b45"
                border { color: Theme.ink; width: Theme.outline }

                Rectangle { anchors { fill: parent; margins: 10 } radius: 19; color: "transparent"; border { color: "#4a8a5c"; width: 2 } }
            }
            MouseArea { anchors.fill: parent }
            Item { id: felt; anchors { fill: parent; margins: 14; topMargin: 46; bottomMargin: 30 } }
            TitleBoard { y: -38; anchors.horizontalCenter: parent.horizontalCenter }
            CloseButton { x: parent.width - width + 2; y: -18 }
        }
    ]
}
