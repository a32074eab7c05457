import QtQuick

// A button with a caption, and perhaps an icon before it.
Pressable {
    id: button
    property color tone: Theme.go
    property alias icon: picture.art
    property alias size: caption.size
    // An ingot belongs to the price, and stands next to it. Other icons line up at the edge.
    readonly property bool isPrice: icon === "icons/gold"
    readonly property real inset: Theme.gap + 2

    implicitWidth: 180
    implicitHeight: 58
    dims: false

    Plate {
        anchors.fill: parent
        tone: !button.node.interactable ? Theme.off : button.node.hasColor ? button.node.color : button.tone
    }
    Art {
        id: picture
        x: button.inset + (button.isPrice ? Math.max(0, Math.round((caption.width - caption.contentWidth) / 2) - 6) : 0)
        y: (button.height - 5 - height) / 2
        width: art ? Math.min(38, button.height - 18) : 0
    }
    Label {
        id: caption
        name: "Label"
        outlined: true
        wrap: button.height >= 56
        anchors { fill: parent; leftMargin: button.inset + picture.width; rightMargin: button.inset; topMargin: 3; bottomMargin: 8 }
    }
}
