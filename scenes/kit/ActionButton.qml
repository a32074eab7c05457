import QtQuick

// A button with a caption, and perhaps an icon before it.
Pressable {
    id: button
    property color tone: Theme.go
    property alias icon: picture.art
    property alias size: caption.size

    implicitWidth: 180
    implicitHeight: 58
    dims: false

    Plate {
        anchors.fill: parent
        tone: !button.node.interactable ? Theme.off : button.node.hasColor ? button.node.color : button.tone
    }
    Art {
        id: picture
        x: Theme.gap + 2
        y: (button.height - 5 - height) / 2
        width: art ? Math.min(38, button.height - 18) : 0
    }
    Label {
        id: caption
        name: "Label"
        outlined: true
        wrap: button.height >= 56
        anchors { fill: parent; leftMargin: picture.x + picture.width; rightMargin: picture.x; topMargin: 3; bottomMargin: 8 }
    }
}
