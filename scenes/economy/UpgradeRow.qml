import QtQuick
import kit

Group {
    id: row
    property color priceColor
    implicitHeight: 94

    Plate { anchors.fill: parent }
    Plate {
        x: 10; y: 11; width: 66; height: 66
        tone: Theme.sand; lip: 0; border.width: 2
        Picture { name: "Icon"; width: 54; anchors.centerIn: parent }
    }
    Label { name: "Name"; align: Text.AlignLeft; x: 86; y: 7; width: drawer.x - x - 6; height: 28 }
    Label { name: "Description"; bold: false; size: Theme.smallText; align: Text.AlignLeft; x: 86; y: 34; width: drawer.x - x - 6; height: 22 }
    Label { name: "Cost"; color: row.priceColor; size: 18; align: Text.AlignLeft; x: 86; y: 56; width: drawer.x - x - 6; height: 26 }

    // The button slides out of this, and uncovers the lock.
    Item {
        id: drawer
        x: row.width - width - 10; y: 13; width: 116; height: 66
        clip: true

        Plate { width: 112; height: 60; tone: Theme.parchment; lip: 0; border { width: 2; color: Theme.sand } }
        Art { art: "icons/lock"; opacity: 0.5; x: 39; y: 13; width: 34 }
        Group {
            name: "Shadow"
            x: -5; y: -3; width: 112; height: 60
            Patch { anchors.fill: parent; radius: Theme.radius; color: Theme.ink; opacity: buy.node.interactable ? 0.2 : 0 }
        }
        ActionButton { id: buy; name: "Buy"; size: 22; width: 112; height: 60 }
    }
}
