import QtQuick
import kit

// Lies over the whole town, and takes no tap but on the sack itself.
Item {
    id: scene
    readonly property real ropeEnd: rope.node.params.keepInPlace ? 300 : (rope.node.params.height || 0) * 0.55 - 100

    Group { id: rope; name: "Rope" }
    Rectangle {
        visible: sack.visible && !rope.node.params.keepInPlace
        x: sack.x + (sack.width - width) / 2
        y: -4
        width: 8
        height: sack.y + 22
        color: Theme.sand
        border { color: Theme.ink; width: 2 }
    }
    Pressable {
        id: sack
        name: "Catch"
        dims: false
        width: 100
        height: width
        x: 290
        y: Math.round(scene.ropeEnd)

        Picture { name: "Picture"; anchors.fill: parent }
        Art {
            art: "icons/spark"
            visible: sack.node.interactable && !rope.node.params.isClicked
            width: 34
            x: (parent.width - width) / 2
            y: -26

            RotationAnimation on rotation { running: sack.visible; from: 0; to: 360; duration: 700; loops: Animation.Infinite }
        }
    }
}
