import QtQuick
import kit

Item {
    id: overlay

    Group { name: "Animator"; onTriggered: trigger => veil.opacity = trigger === "start" ? 1 : 0 }
    MouseArea { anchors.fill: parent; cursorShape: Qt.BusyCursor; onWheel: wheel => wheel.accepted = true }

    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.shade

        Behavior on opacity { NumberAnimation { duration: 100 } }

        Art {
            id: horseshoe
            art: "icons/horseshoe"
            width: 90
            anchors.centerIn: parent

            RotationAnimation on rotation { running: overlay.visible; from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
        }
        Label { name: "Label"; outlined: true; size: Theme.largeText; width: parent.width; y: horseshoe.y + 110 }
    }
}
