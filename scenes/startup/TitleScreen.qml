import QtQuick
import kit

// The desert and the game's sign, behind the login and the loading scene.
Item {
    readonly property real signBottom: sign.y + sign.height

    Art { art: "backgrounds/era-0"; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    // A holiday's own.
    Picture { name: "Background"; optional: true; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    // A holiday's sign carries its own board.
    Picture {
        id: sign
        readonly property real unit: width / 300
        readonly property bool dressed: node.source.toString() !== ""

        name: "Logo"
        optional: true
        fallback: "scenery/logo"
        y: 24
        width: 450
        height: 300
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Label {
        name: "Name"
        family: Theme.font
        outlined: sign.dressed
        x: sign.x + 40 * sign.unit; y: sign.y + 116 * sign.unit; width: 220 * sign.unit; height: 42 * sign.unit
        size: 54
    }
}
