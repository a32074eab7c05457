import QtQuick
import kit

WindowFrame {
    Label { name: "Description"; size: Theme.smallText + 2; width: parent.width; height: 30 }
    LongList {
        name: "Packs"
        anchors { fill: parent; topMargin: 38; bottomMargin: upgrades.height + Theme.gap }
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
