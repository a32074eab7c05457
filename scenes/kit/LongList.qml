import QtQuick

// A scrolling list that makes views only for the rows in sight.
Group {
    id: list
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    readonly property alias contentHeight: view.contentHeight

    scroller: view

    ListView {
        id: view
        anchors.fill: parent
        model: list.childModel
        spacing: Theme.gap
        cacheBuffer: 0
        currentIndex: -1
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
    }
    ScrollMark { view: view }
}
