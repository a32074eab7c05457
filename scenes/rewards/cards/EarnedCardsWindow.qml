import QtQuick
import kit

FeltFrame {
    Hint {}
    LongGrid {
        id: grid

        readonly property int count: node.count
        readonly property int columns: count <= 2 ? 1 : count <= 4 ? 2 : 3
        readonly property int rows: Math.ceil(count / columns)
        readonly property int room: 664

        name: "Cards"
        width: parent.width
        height: Math.min(room, rows * cellHeight)
        y: 46 + (room - height) / 2
        cellWidth: Math.floor(width / columns)
        cellHeight: count === 1 ? 560 : count <= 4 ? 330 : count <= 6 ? 250 : 220

        delegate: Item {
            id: cell

            // A last row that is not full is centred.
            readonly property int gaps: Math.floor(index / grid.columns) === grid.rows - 1 ? grid.rows * grid.columns - grid.count : 0

            width: grid.cellWidth
            height: grid.cellHeight

            CardView {
                // The game shows it at 0.6 of this.
                width: grid.count === 1 ? 520 : grid.count <= 4 ? 335 : 226
                x: (cell.width * (1 + cell.gaps) - width) / 2
                y: (cell.height - height) / 2
            }
        }
    }
    ActionButton { name: "Done"; width: 260; anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter } }
}
