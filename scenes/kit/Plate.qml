import QtQuick

// An outlined board with a darker lip along its lower edge.
Item {
    id: plate
    property color tone: Theme.paper
    property real lip: 6
    property color color: Qt.darker(tone, lip > 0 ? 1.22 : 1)
    property real radius: Theme.radius
    readonly property Edge border: Edge {}

    component Edge: QtObject {
        property color color: Theme.ink
        property real width: Theme.outline
    }

    // Drawn in the window's own units and scaled back, for a scaled rectangle has jagged corners.
    Rectangle {
        id: board
        width: Math.round(plate.width * Theme.zoom)
        height: Math.round(plate.height * Theme.zoom)
        radius: Math.round(plate.radius * Theme.zoom)
        scale: 1 / Theme.zoom
        transformOrigin: Item.TopLeft
        color: plate.color
        border { color: plate.border.color; width: Math.round(plate.border.width * Theme.zoom) }

        Rectangle {
            visible: plate.lip > 0
            x: board.border.width
            y: x
            width: board.width - 2 * x
            height: board.height - 2 * x - Math.round(plate.lip * Theme.zoom)
            radius: Math.max(0, board.radius - x)
            color: plate.tone
        }
    }
}
