import QtQuick
import kit

Item {
    id: shelf

    ScrollArea {
        name: "Scroll"
        anchors.fill: parent

        Items { name: "Boosters"; width: shelf.width; delegate: WideCell { width: shelf.width } }
    }
}
