import QtQuick
import kit

// The balance in the corner of the town screen. It opens the shop.
Item {
    implicitWidth: 170
    implicitHeight: 48

    Pressable {
        name: "Open"
        passThrough: true
        anchors.fill: parent

        Plate { anchors.fill: parent; tone: Theme.wood }
        Art { art: "icons/gold"; x: 7; y: 4; width: 36 }
        Label { name: "Gold"; outlined: true; x: 44; y: 3; width: 86; height: 36 }
        Plate {
            x: 132; y: 8; width: 30; height: 30
            tone: Theme.go; radius: 8; lip: 3; border.width: 2
            Art { art: "icons/plus"; x: 5; y: 4; width: 20 }
        }
    }
    Badge { name: "Badge"; x: parent.width - 18; y: -6; width: 22 }
    Label { name: "Gain"; outlined: true; color: Theme.gold; size: Theme.largeText; align: Text.AlignRight; x: -112; width: 106; height: 44 }
}
