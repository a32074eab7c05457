import QtQuick
import kit

// What a pack pays.
Item {
    property alias name: amount.name

    height: 32

    Art { art: "icons/gold"; width: parent.height }
    Label { id: amount; name: "Amount"; size: Theme.largeText; align: Text.AlignLeft; anchors { fill: parent; leftMargin: parent.height + 4 } }
}
