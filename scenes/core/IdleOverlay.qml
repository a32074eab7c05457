import QtQuick
import kit

Item {
    Rectangle { anchors.fill: parent; color: Theme.shade }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Plate {
        anchors.centerIn: parent
        width: 480
        height: column.height + 80
        radius: 18
        lip: 8

        TitleBoard { y: -38; anchors.horizontalCenter: parent.horizontalCenter }
        Column {
            id: column
            x: 20; y: 54
            width: parent.width - 2 * x
            spacing: 14

            Art { art: "scenery/idle"; width: parent.width; height: 200 }
            Label { name: "Description"; width: parent.width; wrap: true; bold: false }
            ActionButton { name: "Reconnect"; icon: "icons/link"; width: 260; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
