import QtQuick

// A picture that the rules choose.
Group {
    id: picture
    // Shown while the node has none.
    property alias fallback: image.art
    // Shows only its shape, in ink.
    property bool silhouette: false
    readonly property string address: node.source.toString() || (fallback ? "image://art/" + fallback : "")
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias verticalAlignment: image.verticalAlignment

    implicitWidth: Theme.touch
    implicitHeight: width

    Art {
        id: image
        width: picture.width
        height: picture.height
        url: picture.address && picture.silhouette ? picture.address + ":silhouette" : picture.address
    }
}
