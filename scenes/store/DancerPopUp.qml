import QtQuick
import kit

PopUpFrame {
    id: frame

    header: Item {
        width: frame.innerWidth; height: 200

        Art { art: "shop/dancer-stage"; width: parent.width; height: parent.height }
        Picture { name: "/Dancer/Stage/Open/GirlKicking"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 129; height: 172 }
    }

    Item {
        width: frame.innerWidth; height: 34

        Bar { name: "Bar"; anchors.fill: parent; fill: Theme.alert }
        // A notch for every two hours, which is where the multiplier changes.
        Repeater {
            model: 3
            Rectangle { x: (index + 1) * frame.innerWidth / 4; y: 26; width: 2; height: 6; color: Theme.gold }
        }
        Label { name: "Time"; outlined: true; size: Theme.smallText + 1; anchors { fill: parent; bottomMargin: 3 } }
    }
    ActionButton { name: "Watch"; icon: "icons/advert"; width: 300; anchors.horizontalCenter: parent.horizontalCenter }
    ActionButton { name: "Buy"; icon: "icons/gold"; width: 200; anchors.horizontalCenter: parent.horizontalCenter }
    ActionButton { name: "Free"; icon: "icons/gift"; width: 300; anchors.horizontalCenter: parent.horizontalCenter }
}
