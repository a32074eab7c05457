import QtQuick
import kit

FeltFrame {
    // Three backs, fanned out.
    component Fan: Item {
        id: fan

        property real cardWidth: 170

        x: parent.width / 2

        Repeater {
            model: [-1, 1, 0]
            Art {
                required property int modelData

                art: "cards/back-mystery"
                width: fan.cardWidth
                height: width * 340 / 240
                x: modelData * width * 0.4 - width / 2
                rotation: modelData * 14
                transformOrigin: Item.Bottom
            }
        }
    }
    component Speech: Label {
        name: "Description"
        outlined: true
        wrap: true
        size: Theme.text + 2
        x: 36
        width: parent.width - 2 * x
        height: 110
    }

    Group {
        name: "Offer"
        anchors.fill: parent

        Fan { y: 40 }
        Speech { y: 320 }
        Group { id: price; name: "Price" }
        ActionButton {
            name: "Watch"
            size: Theme.largeText
            x: (parent.width - width) / 2; y: 450; width: 280; height: 76

            Art { url: price.node.source; x: 16; y: 12; width: 46 }
        }
        Row {
            spacing: Theme.margin
            anchors { bottom: parent.bottom; bottomMargin: 44; horizontalCenter: parent.horizontalCenter }

            UpgradeTile { name: "KeepMore"; width: 200 }
            UpgradeTile { name: "Chances"; width: 200 }
        }
    }
    Group {
        name: "Claim"
        anchors.fill: parent

        Fan { y: 110; cardWidth: 200 }
        Speech { y: 440 }
        ActionButton { name: "Deal"; size: Theme.largeText; x: (parent.width - width) / 2; y: 570; width: 280; height: 76 }
    }
    Group {
        name: "Deal"
        anchors.fill: parent

        Hint {}
        CardHand { name: "Cards"; x: (parent.width - width) / 2; y: 46 }
        ActionButton { name: "Done"; width: 260; anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter } }
    }
}
