import QtQuick

// A tick box, with its node's "Label" beside it.
Pressable {
    id: box
    implicitWidth: 300
    implicitHeight: 48

    Plate {
        id: square
        width: 38
        height: 38
        radius: 8
        lip: 0
        tone: "white"
        anchors.verticalCenter: parent.verticalCenter

        Art { art: "icons/check"; visible: box.node.on; width: 34; anchors.centerIn: parent }
    }
    Label {
        name: "Label"
        optional: true
        size: Theme.smallText + 1
        align: Text.AlignLeft
        wrap: true
        anchors { fill: parent; leftMargin: square.width + Theme.gap + 2 }
    }
}
