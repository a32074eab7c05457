import QtQuick
import kit

PopUpFrame {
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 62
        tone: Theme.wood

        Art { art: "icons/gold"; x: 14; y: 6 }
        Label { name: "Cost"; x: 62; y: 4; width: 124; height: 48; size: Theme.largeText + 5; outlined: true }
    }
}
