import QtQuick
import kit

Rectangle {
    color: Theme.ink

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        NumberAnimation on opacity { from: 0; to: 1; duration: 600 }

        Art { art: "scenery/maker"; width: 240; anchors.horizontalCenter: parent.horizontalCenter }
        Label { name: "Maker"; width: 400; size: Theme.hugeText; color: Theme.gold }
        Label { name: "Presents"; width: 400; bold: false; color: Theme.sand }
    }
}
