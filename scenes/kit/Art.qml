import QtQuick

// A picture that never changes, named like "icons/gold".
Image {
    property string art
    property url url: art ? "image://art/" + art : ""
    readonly property real pixels: Theme.pixelScale * (width + height)

    // Drawing it is dear, so that waits until it is visible and the layout has given it its last size.
    function draw() {
        // A row that its list has dropped lingers with no window and no engine, and loading a picture would crash.
        if (!Window.window || !visible || width <= 0 || height <= 0)
            return
        if (source.toString() !== url.toString())
            source = ""
        sourceSize = Qt.size(Math.ceil(width * Theme.pixelScale),
                             fillMode === Image.PreserveAspectFit ? Math.ceil(height * Theme.pixelScale) : 0)
        source = url
    }

    width: Theme.touch
    height: width
    fillMode: Image.PreserveAspectFit

    onUrlChanged: Qt.callLater(draw)
    onPixelsChanged: Qt.callLater(draw)
    onVisibleChanged: Qt.callLater(draw)
    Component.onCompleted: Qt.callLater(draw)
}
