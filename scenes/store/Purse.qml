import QtQuick
import kit

Group {
    id: purse
    name: "Purse"
    // Room that the figure leaves at the end of the plate, for a button laid on it.
    property real endRoom: 0
    implicitWidth: 150
    implicitHeight: 52

    Plate { anchors.fill: parent; tone: Theme.groove; lip: 0 }
    Art { art: "icons/gold"; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 32 }
    Label { name: "Gold"; outlined: true; color: Theme.gold; anchors { fill: parent; leftMargin: 42; rightMargin: 8 + purse.endRoom } }
}
