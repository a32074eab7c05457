import QtQuick
import kit

// Drops in from above the screen, and takes no taps.
Item {
    Group {
        name: "Banner"
        // It leaves a window's cross and question mark in sight.
        x: 62
        y: 10
        width: parent.width - 2 * x
        height: 88

        Plate { anchors.fill: parent; tone: Theme.gold; radius: 16 }
        Picture { id: icon; name: "Icon"; x: 12; y: 9; width: 64 }
        Label {
            name: "Description"
            wrap: true
            bold: false
            anchors { fill: parent; leftMargin: icon.x + icon.width + 12; rightMargin: 16; topMargin: 8; bottomMargin: 14 }
        }
    }
}
