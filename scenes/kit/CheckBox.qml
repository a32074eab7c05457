import QtQuick

// A tick box, with its node's "Label" beside it.
Pressable {
    id: box
    implicitWidth: 300
    implicitHeight: 48

    Plate {
        id: square
        x: caption.node.rightToLeft ? box.width - width : 0
        width: 38
        height: 38
        radius: 8
        lip: 0
        tone: "white"
        anchors.verticalCenter: parent.verticalCenter

        Art { art: "icons/check"; visible: box.node.on; width: 34; anchors.centerIn: parent }
    }
    Label {
        id: caption
        name: "Label"
        optional: true
        size: Theme.smallText + 1
        align: Text.AlignLeft
        wrap: true
        x: node.rightToLeft ? 0 : box.width - width
        width: box.width - square.width - Theme.gap - 2
        height: box.height
    }
}
