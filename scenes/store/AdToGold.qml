import QtQuick
import kit

Group {
    id: entry
    name: "AdToGold"
    height: 100

    Plate { anchors.fill: parent; tone: "#d9edf2" }
    Art { art: "shop/advert-gold"; x: 16; y: 5; width: 86 }
    Label { name: "Title"; mirrors: true; align: Text.AlignLeft; x: 124; y: 10; width: 196; height: 28 }
    Label { name: "Description"; align: Text.AlignLeft; wrap: true; bold: false; size: Theme.smallText; x: 124; y: 38; width: 196; height: 46 }
    ActionButton { name: "Watch"; tone: Theme.sky; icon: "icons/advert"; size: 17; x: entry.width - width - 12; y: 16; width: 160; height: 64 }
    Badge { name: "Badge"; x: entry.width - 30; y: 7 }
}
