import QtQuick

// A picture that the rules choose.
Group {
    id: picture
    // Shown while the node has none.
    property alias fallback: image.art
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias verticalAlignment: image.verticalAlignment

    implicitWidth: Theme.touch
    implicitHeight: width

    Art {
        id: image
        width: picture.width
        height: picture.height
        url: picture.node.source.toString() || (art ? "image://art/" + art : "")
    }
}
