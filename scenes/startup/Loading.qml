import QtQuick
import kit

TitleScreen {
    id: screen

    Art {
        id: wagon
        art: "characters/wagon"
        mirror: true
        width: 260
        height: 169
        // Westward, as the bar fills.
        x: (screen.width - width - 40) * (1 - bar.node.value) + 20
        y: board.y - height - 10
    }
    Plate {
        id: board
        x: 24
        y: parent.height - height - 40
        width: parent.width - 2 * x
        height: 184
        radius: 18

        Label { name: "Quote"; x: 20; y: 14; width: parent.width - 2 * x; height: 84; wrap: true; size: 22 }
        Bar { id: bar; name: "Bar"; x: 20; y: 104; width: parent.width - 2 * x; height: 28; fill: Theme.gold }
        Label { name: "Downloading"; x: 22; y: 140; width: 140; size: Theme.smallText; color: Theme.faint; align: Text.AlignLeft }
        Label { name: "Progress"; x: 170; y: 140; width: parent.width - x - 22; size: Theme.smallText; color: Theme.faint; align: Text.AlignRight }
    }

    Rectangle { anchors.fill: parent; color: Theme.shade; visible: stalled.node.active }
    Notice {
        id: stalled
        name: "Stalled"
        y: (parent.height - height) / 2
        picture: "icons/no-signal"

        Row {
            spacing: Theme.margin

            ActionButton { name: "Skip"; tone: Theme.lightWood; width: (stalled.innerWidth - Theme.margin) / 2 }
            ActionButton { name: "Retry"; icon: "icons/restart"; width: (stalled.innerWidth - Theme.margin) / 2 }
        }
    }
}
