import QtQuick

// The shade behind a window, which also keeps the wheel from what lies beneath.
Pressable {
    name: "Fade"
    anchors.fill: parent
    sinks: false
    dims: false

    Rectangle { anchors.fill: parent; color: Theme.shade }
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: wheel => wheel.accepted = true }
}
