import QtQuick
import kit

WindowFrame {
    Items {
        id: filters
        name: "Filters"
        width: parent.width
        columns: 6

        delegate: Pressable {
            width: 72
            height: 64

            Plate { anchors.fill: parent; tone: Theme.lightWood }
            Group { name: "Selected"; anchors.fill: parent; Plate { anchors.fill: parent; tone: Theme.gold } }
            Picture { name: "Icon"; x: 13; y: 6; width: 46 }
        }
    }
    Slot { name: "Desk"; anchors { fill: parent; topMargin: filters.height + Theme.gap } }
}
