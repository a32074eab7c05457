import QtQuick

// A progress bar.
Group {
    id: bar
    property color fill: Theme.lightGo
    property alias track: groove.color

    implicitWidth: 200
    implicitHeight: 22

    Plate { id: groove; anchors.fill: parent; tone: Theme.groove; lip: 0; radius: Math.min(height / 2, 10) }
    Patch {
        x: Theme.outline
        y: x
        // In whole units, so that a slow bar is not drawn again every frame.
        width: Math.round((bar.width - 2 * x) * bar.node.value)
        height: bar.height - 2 * y
        radius: groove.radius - x
        tone: bar.node.hasColor ? bar.node.color : bar.fill
    }
}
