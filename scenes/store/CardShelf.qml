import QtQuick
import kit

Item {
    id: shelf

    ScrollArea {
        name: "Scroll"
        anchors.fill: parent

        Heading { name: "DailyHeading" }
        Label { name: "NoCards"; wrap: true; bold: false; color: Theme.faint; x: Theme.margin; width: shelf.width - 2 * x; height: 80 }
        Items {
            name: "Daily"
            width: shelf.width
            columns: 2
            delegate: Cell {
                id: card
                width: (shelf.width - Theme.gap) / 2; height: 136
                costsGold: true
                fallback: "icons/patents"
                pictureBox { x: 6; y: 14; width: 100 }
                priceBox { x: 110; y: 78; width: card.width - 120 }

                Label { name: "Title"; color: Theme.faint; size: Theme.tinyText; x: 108; y: 8; width: card.width - 116; height: 18 }
                Label { name: "Description"; wrap: true; size: Theme.smallText; x: 108; y: 26; width: card.width - 116; height: 48 }
            }
        }
        Heading { name: "PacksHeading" }
        Items { name: "Packs"; width: shelf.width; delegate: WideCell { width: shelf.width } }
    }
}
