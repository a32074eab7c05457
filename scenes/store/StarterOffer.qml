import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "shop/starter-banner"
    pictureHeight: 220

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        layoutDirection: cards.node.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        GoldAmount { name: "Gold"; width: 114; height: 40 }
        Label { id: cards; name: "Cards"; size: Theme.largeText; height: 40 }
        Art { art: "icons/patents"; width: 40 }
    }
    ActionButton { name: "Buy"; size: Theme.largeText; width: 240; anchors.horizontalCenter: parent.horizontalCenter }
}
