import QtQuick

// A picture that never changes, named like "icons/gold".
Image {
    id: image
    property string art
    property url url: art ? "image://art/" + art : ""

    width: Theme.touch
    height: width
    // Not before it has its size, or it would be drawn twice.
    source: width > 0 && height > 0 ? url : ""
    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale),
                        fillMode === Image.PreserveAspectFit ? Math.ceil(height * Theme.pixelScale) : 0)
    fillMode: Image.PreserveAspectFit
}
