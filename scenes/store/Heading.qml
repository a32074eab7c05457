import QtQuick
import kit

// Names a shelf, on a plank.
Item {
    property alias name: label.name

    width: parent.width
    height: 36

    Plate { anchors.fill: parent; tone: Theme.wood; radius: 8; lip: 4 }
    Label { id: label; outlined: true; anchors { fill: parent; leftMargin: 12; rightMargin: 12; bottomMargin: 4 } }
}
