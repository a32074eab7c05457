import QtQuick
import kit

PopUpFrame {
    Label { name: "Headline"; size: 30; width: parent.width; height: 40 }
    Rectangle { width: parent.width; height: Theme.outline; color: Theme.ink }
    Picture { name: "Picture"; width: parent.width; height: 210 }
    Label { name: "Welcome"; width: parent.width; wrap: true; bold: false }

    Group {
        name: "Info"
        width: parent.width
        height: info.height
        onTriggered: nudge.restart()

        Column {
            id: info
            width: parent.width
            spacing: 10

            Label { name: "Away"; width: parent.width; wrap: true; bold: false }
            Plate {
                width: parent.width; height: 78
                tone: Theme.parchment

                Art { art: "characters/sack"; x: 10; y: 8; width: 56 }
                Art { art: "characters/sack"; x: parent.width - 66; y: 8; width: 56; mirror: true }
                Label { name: "Earned"; size: Theme.hugeText; color: Theme.cash; x: 72; y: 4; width: parent.width - 2 * x; height: 64 }
            }
            Label { name: "Offer"; width: parent.width; wrap: true }
            Row {
                id: offers
                spacing: Theme.margin

                ActionButton { name: "Watch"; icon: "icons/advert"; tone: Theme.sky; width: (info.width - Theme.margin) / 2 }
                ActionButton { name: "Gold"; icon: "icons/gold"; tone: Theme.amber; width: (info.width - Theme.margin) / 2 }
            }
        }
        SequentialAnimation {
            id: nudge
            NumberAnimation { target: offers; property: "scale"; to: 1.04; duration: 120 }
            NumberAnimation { target: offers; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
    ActionButton { name: "Continue"; width: 260; anchors.horizontalCenter: parent.horizontalCenter }
}
