import QtQuick
import kit

// One of the panels that take turns in a pop-up, with its content in a column.
Group {
    id: sheet

    default property alias content: column.data

    width: parent.width
    implicitHeight: column.height

    data: Column { id: column; width: sheet.width; spacing: 12 }
}
