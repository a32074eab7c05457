import QtQuick
import kit

// A CardUpgradeButton.
Pressable {
    id: tile

    width: 161
    height: 148

    Plate { anchors.fill: parent }
    Picture { x: (tile.width - width) / 2; y: 7; width: 66 }
    Label { name: "Description"; color: Theme.faint; size: Theme.tinyText; x: tile.width - 52; y: 8; width: 44 }
    Label { name: "Label"; size: Theme.smallText; x: 8; y: 72; width: tile.width - 16; height: 24 }
    Plate {
        tone: Theme.go
        lip: 4
        x: 10; y: 98; width: tile.width - 20; height: 38

        GoldPrice { ingotSize: 28; anchors { fill: parent; margins: 8; topMargin: 0; bottomMargin: 4 } }
    }
}
