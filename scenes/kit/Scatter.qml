import QtQuick

// A list's children, each of which says where it goes.
Group {
    id: scatter
    property alias delegate: repeater.delegate

    Repeater { id: repeater; model: scatter.childModel }
}
