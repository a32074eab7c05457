import QtQuick
import kit
import "../../store"

WindowFrame {
    grows: false

    Label { name: "Description"; size: Theme.smallText + 2; wrap: true; align: Text.AlignLeft; width: purse.x - Theme.gap; height: purse.height }
    Purse { id: purse; height: 44; x: parent.width - width }
    LongList {
        name: "Packs"
        anchors { fill: parent; topMargin: purse.height + Theme.gap; bottomMargin: upgrades.height + Theme.gap }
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
