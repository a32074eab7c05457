import QtQuick
import kit

WindowFrame {
    Purse { id: purse; height: 44; anchors.horizontalCenter: parent.horizontalCenter }
    Slot { name: "Cards"; anchors { fill: parent; topMargin: purse.height + Theme.gap } }
}
