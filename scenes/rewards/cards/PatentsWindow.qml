import QtQuick
import kit

WindowFrame {
    Group {
        name: "Tabs"

        Row {
            spacing: 7

            TabButton { name: "Here"; width: 142 }
            TabButton { name: "Elsewhere"; width: 142 }
            TabButton { name: "Triples"; width: 142 }
        }
    }
    IconButton { name: "Counter"; icon: "icons/shop"; tone: Theme.go; width: 52; height: 52; anchors.right: parent.right }
    BusinessPage { name: "Here" }
    BusinessPage { name: "Elsewhere" }
    Group {
        id: triples
        name: "Triples"
        anchors { fill: parent; topMargin: 60 }

        Label { name: "Heading"; size: Theme.smallText + 2; width: parent.width; height: 32 }
        LongGrid {
            name: "Slots"
            y: 38
            width: parent.width
            height: triples.node.active ? parent.height - y : 0
            cellWidth: 83
            cellHeight: 104
            delegate: CardSlot { width: 76; height: 98 }
        }
        Label {
            name: "Empty"
            wrap: true
            bold: false
            x: 40; y: 380; width: parent.width - 2 * x

            Art { art: "cards/pack-legendary"; y: -height - 24; width: parent.width; height: 220 }
        }
    }
}
