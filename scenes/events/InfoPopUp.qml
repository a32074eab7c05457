import QtQuick
import kit

PopUpFrame {
    id: frame

    noIsCross: true
    header: [
        Item {
            width: frame.innerWidth; height: picture.node.active ? 250 : 84

            Picture { id: picture; name: "Picture"; width: parent.width; height: 240 }
            Picture { name: "Icon"; x: -8; y: parent.height - height; width: 84 }
        },
        Label { name: "Headline"; size: Theme.largeText - 2; wrap: true; width: frame.innerWidth }
    ]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Art { art: "icons/clock"; visible: timer.node.active; width: 36 }
        Label { id: timer; name: "Timer"; color: Theme.alert; size: Theme.largeText }
    }
}
