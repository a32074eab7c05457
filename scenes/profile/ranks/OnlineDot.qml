import QtQuick
import kit

Group {
    id: dot
    name: "Online"
    width: 16; height: 16

    Rectangle { anchors.fill: parent; radius: width / 2; color: dot.node.color; border { color: Theme.ink; width: 2 } }
}
