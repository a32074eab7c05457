import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "shop/starter-banner"
    pictureHeight: 220

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GoldAmount { name: "Gold"; width: 124; height: 40 }
        Label { name: "Cards"; size: Theme.largeText; width: 190; height: 40 }
        Art { art: "icons/patents"; width: 40 }
    }
    ActionButton { name: "Buy"; size: Theme.largeText; width: 240; anchors.horizontalCenter: parent.horizontalCenter }
}
