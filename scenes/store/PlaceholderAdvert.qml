import QtQuick
import kit

// The poster that stands in for a video advert.
Rectangle {
    id: screen
    color: Theme.ink

    MouseArea { anchors.fill: parent }

    Plate {
        anchors.centerIn: parent
        width: 480; height: 560
        radius: 18; lip: 8

        Column {
            x: 24; y: 24
            width: parent.width - 2 * x
            spacing: Theme.margin

            Label { name: "Title"; size: 34; width: parent.width; height: 50 }
            Art {
                art: "characters/wagon"
                width: parent.width; height: 220

                SequentialAnimation on rotation {
                    running: screen.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: 2; duration: 300 }
                    NumberAnimation { to: -2; duration: 300 }
                }
            }
            Label { name: "Description"; wrap: true; bold: false; width: parent.width; height: 110 }
            Bar { name: "Progress"; width: parent.width; height: 26 }
            Label { name: "Time"; width: parent.width; height: 30 }
        }
        CloseButton { x: parent.width - width + 14; y: -18 }
    }
}
