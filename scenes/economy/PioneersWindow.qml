import QtQuick
import kit

WindowFrame {
    Plate {
        anchors { fill: parent; bottomMargin: figures.height + Theme.gap }
        tone: Theme.sand; lip: 0; radius: 6

        Slot { name: "Map"; clip: true; anchors { fill: parent; margins: Theme.outline } }
    }

    Column {
        id: figures
        y: parent.height - height; width: parent.width
        spacing: 6

        Row {
            spacing: Theme.gap
            HeadCount { what: "Pioneers"; icon: "icons/pioneer"; width: (figures.width - Theme.gap) / 2 }
            HeadCount { what: "Settlers"; icon: "icons/settler"; width: (figures.width - Theme.gap) / 2 }
        }

        Plate {
            width: figures.width; height: 88

            Label { name: "ClaimName"; size: 17; align: Text.AlignLeft; x: 14; y: 8; width: 226; height: 28 }
            Art { art: "icons/clock"; x: parent.width - 42; y: 8; width: 28 }
            Label { name: "Time"; color: Theme.faint; size: 17; align: Text.AlignRight; x: 246; y: 8; width: parent.width - x - 48; height: 28 }
            Bar {
                id: bar
                name: "Progress"
                fill: node.value < 1 ? Theme.amber : Theme.lightGo
                x: 12; y: 40; width: parent.width - (cards.node.active ? 104 : 24); height: 34
            }
            Row {
                anchors.centerIn: bar
                spacing: 6
                Label { name: "Claim"; outlined: true }
                Label { name: "Target"; outlined: true }
            }
            Group {
                id: cards
                name: "Cards"
                x: parent.width - 88; y: 39; width: 78; height: 36
                Art { art: "icons/patents"; width: 36 }
                Label { name: "Amount"; x: 38; width: 40; height: 36 }
            }
        }

        Row {
            spacing: Theme.gap
            ActionButton { name: "Reset"; icon: "icons/restart"; tone: Theme.sky; width: 190; height: 62 }
            ActionButton { name: "GoWest"; icon: "icons/go-west"; tone: bar.node.value < 1 ? Theme.lightWood : Theme.go; size: Theme.largeText; width: figures.width - 198; height: 62 }
            ActionButton { name: "Ending"; icon: "icons/star"; tone: Theme.amber; width: figures.width; height: 62 }
        }
    }
}
