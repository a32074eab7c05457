import QtQuick
import kit
import "CardColors.js" as CardColors

Item {
    id: root

    Fade { Rectangle { anchors.fill: parent; color: Theme.shade } }
    Group {
        name: "Panel"
        passThrough: true
        anchors.fill: parent

        Plate {
            tone: CardColors.of(card.params.Category)
            width: 220
            height: 46
            anchors { bottom: card.top; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }

            Label { name: "Category"; outlined: true; size: Theme.largeText; anchors { fill: parent; margins: 4; bottomMargin: 8 } }
        }
        CardView { id: card; name: "Card"; sinks: false; width: 384; x: (root.width - width) / 2; y: Math.round((root.height - height) / 2) - 30 }
        CloseButton { x: card.x + card.width - 20; y: card.y - 60 }
        Row {
            spacing: Theme.margin
            anchors { top: card.bottom; topMargin: 26; horizontalCenter: parent.horizontalCenter }

            ActionButton { name: "Leave"; tone: Theme.lightWood; width: 200; height: 66 }
            ActionButton { name: "Take"; width: 200; height: 66 }
        }
    }
}
