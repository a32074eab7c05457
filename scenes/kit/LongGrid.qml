import QtQuick

// A scrolling grid that makes views only for the cells in sight.
Group {
    id: grid
    property alias delegate: view.delegate
    property alias cellWidth: view.cellWidth
    property alias cellHeight: view.cellHeight

    scroller: view

    GridView {
        id: view
        anchors.fill: parent
        model: grid.childModel
        cacheBuffer: 0
        currentIndex: -1
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
    }
    ScrollMark { view: view }
}
