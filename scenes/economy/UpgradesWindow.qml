import QtQuick
import kit

WindowFrame {
    MeansPanel { name: "Means"; width: parent.width }

    Row {
        y: 58
        spacing: Theme.gap

        TabButton { name: "CashTab"; size: Theme.text; width: 246; Picture { x: 12; y: 5; width: 36 } }
        TabButton {
            name: "PioneersTab"
            size: Theme.text; width: 246
            Picture { x: 12; y: 5; width: 36 }
            Badge { name: "Badge"; x: parent.width - 22; y: -6 }
        }
    }

    UpgradesPage { name: "Cash"; priceColor: Theme.cash; anchors { fill: parent; topMargin: 118 } }
    UpgradesPage { name: "Pioneers"; priceColor: Theme.wood; anchors { fill: parent; topMargin: 118 } }
}
