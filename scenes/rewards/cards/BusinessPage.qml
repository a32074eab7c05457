import QtQuick
import kit

// A row of cards for each business. While it is not shown it has no height, so that it makes no rows.
LongList {
    y: 60
    width: parent.width
    height: node.active ? parent.height - y : 0
    delegate: Group {
        width: ListView.view.width
        height: 124

        Plate { anchors.fill: parent; lip: 4 }
        Picture { name: "Icon"; x: 12; y: 6; width: 32 }
        Label { name: "Name"; align: Text.AlignLeft; x: 52; y: 6; width: parent.width - 64; height: 32 }
        Scatter {
            name: "Slots"
            x: 12
            y: 40
            delegate: CardSlot { x: index * 60; width: 56; height: 72 }
        }
    }
}
