import QtQuick
import kit

Item {
    id: shelf

    ScrollArea {
        name: "Scroll"
        anchors.fill: parent

        AdToGold { width: shelf.width }

        Items {
            name: "Specials"
            width: shelf.width
            delegate: Cell {
                width: shelf.width; height: 116
                tone: "#ffe9a3"
                pictureBox { x: 10; y: 8; width: 98 }
                priceBox { x: shelf.width - 132; y: 32; width: 120; height: 52 }

                Label { name: "Description"; align: Text.AlignLeft; x: 124; y: 10; width: 236; height: 28 }
                GoldAmount { x: 124; y: 42; width: 236 }
                Label { name: "Title"; align: Text.AlignLeft; color: Theme.faint; size: Theme.smallText; x: 124; y: 76; width: 236; height: 24 }
            }
        }

        Heading { name: "PacksHeading" }
        Pressable {
            name: "Sale"
            width: shelf.width; height: 48

            Plate { anchors.fill: parent; tone: Theme.alert }
            Art { art: "icons/discount"; x: 10; y: 5; width: 34 }
            Label { name: "Label"; outlined: true; anchors { fill: parent; leftMargin: 50; rightMargin: 50; bottomMargin: 6 } }
        }
        Items {
            name: "Packs"
            width: shelf.width
            columns: 2
            delegate: Cell {
                id: pack
                width: (shelf.width - Theme.gap) / 2; height: 156
                pictureBox { x: 8; y: 44; width: 100 }
                priceBox { x: 114; y: 98; width: pack.width - 124 }

                Label { name: "Description"; size: 17; x: 10; y: 19; width: pack.width - 30; height: 24; align: Text.AlignLeft }
                GoldAmount { x: 112; y: 46; width: pack.width - 120; height: 28 }
                Label { name: "Title"; color: Theme.faint; size: Theme.tinyText; x: 114; y: 75; width: pack.width - 124; height: 18 }
            }
        }

        Heading { name: "SubscriptionsHeading" }
        Label { name: "Subscribed"; color: Theme.cash; width: shelf.width; height: 28 }
        Items {
            name: "Subscriptions"
            width: shelf.width
            columns: 3
            delegate: Cell {
                id: plan
                width: (shelf.width - 2 * Theme.gap) / 3; height: 234
                pictureBox { x: (plan.width - 100) / 2; y: 50; width: 100 }
                priceBox { x: 12; y: 178; width: plan.width - 24 }

                Label { name: "Description"; wrap: true; size: Theme.smallText; x: 8; y: 6; width: plan.width - 16; height: 44 }
                Label { name: "Title"; x: 8; y: 149; width: plan.width - 16; height: 28 }
            }
        }
        Label { name: "Currency"; color: Theme.faint; bold: false; size: Theme.smallText; width: shelf.width; height: 26 }
    }
}
