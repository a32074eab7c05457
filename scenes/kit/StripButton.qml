import QtQuick

// One of the small buttons above the town's rows. It shows its node's "Badge" and "Label", if it has them.
IconButton {
    implicitWidth: 52
    implicitHeight: 52
    tone: Theme.paper

    Label {
        name: "Label"
        optional: true
        outlined: true
        size: Theme.tinyText
        anchors { left: parent.left; right: parent.right; margins: -2; verticalCenter: parent.bottom; verticalCenterOffset: -5 }
    }
    Badge { name: "Badge"; optional: true; width: 22; x: parent.width - 16; y: -6 }
}
