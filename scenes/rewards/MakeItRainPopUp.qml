import QtQuick
import kit

PopUpFrame {
    picture: "shop/booster-MakeItRain"
    pictureHeight: 120

    Items {
        name: "Offers"
        width: parent.width
        columns: 3

        delegate: Pressable {
            width: 141
            height: 176

            Plate { anchors.fill: parent; tone: Theme.parchment }
            Label { name: "Hours"; size: Theme.largeText; x: 8; y: 8; width: 125; height: 32 }
            Art { art: "icons/cash"; x: 47; y: 42; width: 46 }
            Label { name: "Cash"; color: Theme.cash; x: 8; y: 88; width: 125; height: 28 }
            Plate {
                x: 8; y: 118; width: 125; height: 44
                tone: Theme.go

                GoldPrice { anchors { fill: parent; margins: 8; topMargin: 0; bottomMargin: 5 } }
            }
        }
    }
}
