import QtQuick
import kit
import "../../store"

WindowFrame {
    grows: false

    Label { name: "Description"; size: Theme.smallText + 2; wrap: true; align: Text.AlignLeft; width: shop.x - Theme.gap; height: shop.height }
    // The plus, as on the town's gold, opens the shop over this window.
    Pressable {
        id: shop
        name: "Shop"
        passThrough: true
        width: 150; height: 44; x: parent.width - width

        Purse { anchors.fill: parent; endRoom: 30 }
        Plate {
            x: parent.width - width - 7; y: 7; width: 30; height: 30
            tone: Theme.go; radius: 8; lip: 3; border.width: 2
            Art { art: "icons/plus"; x: 5; y: 4; width: 20 }
        }
    }
    LongList {
        name: "Packs"
        anchors { fill: parent; topMargin: shop.height + Theme.gap; bottomMargin: upgrades.height + Theme.gap }
        delegate: PackRow { width: ListView.view.width }
    }
    Row {
        id: upgrades
        spacing: Theme.gap
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

        UpgradeTile { name: "Rarer" }
        UpgradeTile { name: "ShowMore" }
        UpgradeTile { name: "KeepMore" }
    }
}
