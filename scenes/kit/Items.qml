import QtQuick

// A list's children, all at once, in a column or a grid.
Group {
    id: items
    property alias delegate: repeater.delegate
    property alias columns: grid.columns
    property alias spacing: grid.spacing

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: 1
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater { id: repeater; model: items.childModel }
    }
}
