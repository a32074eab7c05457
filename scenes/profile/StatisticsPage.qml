import QtQuick
import kit

Group {
    id: page

    component Line: Group {
        id: line
        property alias icon: picture.art

        width: parent.width
        height: 52

        Plate { anchors.fill: parent; lip: 3; border.width: 2 }
        Art { id: picture; x: 10; y: 6; width: 37 }
        Label { name: "Name"; size: 18; color: Theme.faint; align: Text.AlignLeft; x: 58; y: 4; width: 240; height: 40 }
        Label { name: "Value"; size: 22; align: Text.AlignRight; x: 306; y: 4; width: line.width - x - 14; height: 40 }
    }

    // The player's figure, and what a holiday puts with it, in one frame.
    component Figure: Picture { x: 14; y: 14; width: 186; height: parent.height - 26 }

    Plate {
        id: portrait
        width: page.width; height: page.height - lines.height - 10
        tone: Theme.sand; lip: 0

        Rectangle { x: 3; y: parent.height - height - 3; width: parent.width - 6; height: 96; radius: 9; color: Qt.darker(Theme.sand, 1.12) }
        Group {
            name: "Character"
            anchors.fill: parent

            // A holiday's figure holds up what it brought in an arm of its own, behind it.
            Figure { name: "Backdrop" }
            Figure { name: "Arm" }
            Figure { name: "Figure" }
            ActionButton {
                name: "Change"
                tone: Theme.sky; size: 18
                x: 216; y: parent.height - 146; width: 270; height: 62
                icon: "icons/restart"
                Picture { name: "Arm"; x: parent.width - 34; y: 5; width: 26; height: 48 }
                Picture { x: parent.width - 34; y: 5; width: 26; height: 48 }
            }
        }
        Plate {
            x: 216; y: 14; width: 270; height: parent.height - 170
            tone: Theme.wood

            Column {
                x: 12; width: parent.width - 24
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
                spacing: 4

                Label { name: "Name"; outlined: true; size: Theme.largeText; width: parent.width; height: 38 }
                Rectangle { width: parent.width; height: 2; color: Theme.groove }
                Label { name: "Score/Name"; outlined: true; size: Theme.smallText; width: parent.width; height: 26 }
                Label { name: "Score/Value"; outlined: true; color: Theme.gold; size: Theme.hugeText; width: parent.width; height: 52 }
            }
        }
        ActionButton { name: "Trophies"; icon: "icons/trophy"; tone: Theme.amber; x: 216; y: parent.height - 76; width: 270; height: 62 }
    }

    Column {
        id: lines
        y: page.height - height; width: page.width
        spacing: 5

        Line { name: "Cash"; icon: "icons/cash" }
        Line { name: "TownProfits"; icon: "icons/home" }
        Line { name: "AreaProfits"; icon: "icons/map" }
        Line { name: "Resets"; icon: "icons/restart" }
        Line { name: "Pioneers"; icon: "icons/pioneer" }
        Line { name: "PioneersSpent"; icon: "icons/pioneer-hat" }
        Line { name: "Unlocks"; icon: "icons/star" }
    }
}
