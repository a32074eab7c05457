import QtQuick
import kit

WindowFrame {
    Watermark { list: rows }
    LongList {
        id: rows
        name: "Rows"
        anchors { fill: parent; bottomMargin: buttons.height + Theme.gap }
        delegate: DeedRow { width: ListView.view.width }
    }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        ActionButton { name: "Filter"; width: 230; tone: Theme.sky; icon: "icons/eye" }
        ActionButton { name: "Trophies"; width: 230; tone: Theme.lightWood; icon: "icons/trophy" }
    }
}
