import QtQuick
import kit

Items {
    id: panel
    implicitWidth: 456
    columns: 3
    delegate: Pressable {
        width: Math.floor((panel.width - 2 * panel.spacing) / 3)
        height: 66

        Plate { anchors.fill: parent; tone: Theme.parchment }
        Group {
            name: "Selected"
            anchors.fill: parent

            Plate { anchors.fill: parent; tone: Theme.gold }
        }
        Label { name: "Native"; x: 8; y: 5; width: parent.width - 16; height: 32 }
        Label { name: "Name"; x: 8; y: 35; width: parent.width - 16; height: 20; size: Theme.tinyText; color: Theme.faint }
    }
}
