import QtQuick
import kit

PopUpFrame {
    panelWidth: 510

    component Figure: Item {
        property string what
        property alias icon: picture.art
        width: parent.width
        height: 50

        Art { id: picture; width: 38; y: 6 }
        Label { name: parent.what + "Caption"; size: Theme.tinyText; color: Theme.faint; align: Text.AlignLeft; x: 48; width: parent.width - x; height: 20 }
        Label { name: parent.what; align: Text.AlignLeft; x: 48; y: 18; width: parent.width - x; height: 30 }
    }

    component Copy: Group {
        id: copy
        property alias icon: emblem.art
        property color tone
        width: (parent.width - parent.spacing) / 2
        height: 396

        Plate { anchors.fill: parent; tone: Theme.parchment }
        Column {
            x: 14; y: 12
            width: parent.width - 2 * x
            spacing: 3

            Art { id: emblem; width: parent.width; height: 56 }
            Label { name: "Heading"; width: parent.width; height: 32 }
            Figure { what: "Town"; icon: "icons/map" }
            Figure { what: "Gold"; icon: "icons/gold" }
            Figure { what: "Cards"; icon: "icons/patents" }
            Figure { what: "Cash"; icon: "icons/cash" }
            ActionButton { name: "Keep"; tone: copy.tone; width: parent.width }
        }
    }

    Row {
        width: parent.width
        spacing: 12

        Copy { name: "Local"; icon: "icons/device"; tone: Theme.go }
        Copy { name: "Cloud"; icon: "icons/save"; tone: Theme.sky }
    }
}
