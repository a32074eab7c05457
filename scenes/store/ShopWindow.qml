import QtQuick
import kit

WindowFrame {
    Row {
        id: tabs
        readonly property real tabWidth: (parent.width - purse.width - 3 * spacing) / 3
        spacing: 6

        TabButton { name: "GoldTab"; width: tabs.tabWidth }
        TabButton { name: "CardsTab"; width: tabs.tabWidth }
        TabButton { name: "BoostersTab"; width: tabs.tabWidth }
    }
    Purse { id: purse; width: 134; anchors.right: parent.right }

    Item {
        anchors { fill: parent; topMargin: tabs.height + Theme.gap }

        Slot { name: "Gold"; anchors.fill: parent }
        Slot { name: "Cards"; anchors.fill: parent }
        Slot { name: "Boosters"; anchors.fill: parent }
    }
}
