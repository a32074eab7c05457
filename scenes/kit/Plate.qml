import QtQuick

// An outlined board with a darker lip along its lower edge.
Rectangle {
    id: plate
    property color tone: Theme.paper
    property real lip: 6

    color: Qt.darker(tone, lip > 0 ? 1.22 : 1)
    radius: Theme.radius
    border { color: Theme.ink; width: Theme.outline }

    Rectangle {
        visible: plate.lip > 0
        x: plate.border.width
        y: x
        width: plate.width - 2 * x
        height: plate.height - 2 * x - plate.lip
        radius: Math.max(0, plate.radius - x)
        color: plate.tone
    }
}
