import QtQuick

// Scrolls what is put inside it, laid out in a column.
Group {
    id: area
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias contentHeight: view.contentHeight

    scroller: view

    data: [
        Flickable {
            id: view
            anchors.fill: parent
            contentHeight: column.height
            interactive: contentHeight > height
            clip: true
            pixelAligned: true
            boundsBehavior: Flickable.StopAtBounds

            Column { id: column; width: area.width; spacing: Theme.gap }
        },
        ScrollMark { view: view }
    ]
}
