import QtQuick
import kit

// The next mass bonus, over a grid of the businesses on their way to it.
Group {
    id: panel
    implicitHeight: slots.y + slots.height + 14

    Plate { anchors.fill: parent; tone: Theme.parchment; lip: 0 }
    Label { name: "Info"; wrap: true; size: 19; x: 12; y: 8; width: parent.width - 24; height: 62 }
    Items {
        id: slots
        name: "Slots"
        y: 76
        width: parent.width
        columns: node.count > 8 ? 5 : 4
        delegate: Group {
            width: 76; height: 86

            Picture { name: "Icon"; x: 8; width: 60; silhouette: node.hasColor && node.color.r === 0 }
            Bar { name: "Progress"; y: 62; width: parent.width; height: 24 }
            Label { name: "Levels"; outlined: true; size: Theme.tinyText; x: 4; y: 64; width: parent.width - 8; height: 20 }
        }
    }
}
