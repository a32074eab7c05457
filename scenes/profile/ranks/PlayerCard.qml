import QtQuick
import kit

WindowFrame {
    component Figure: Group {
        property alias icon: picture.art
        width: (figures.width - 2 * figures.spacing) / 3; height: 78

        Plate { anchors.fill: parent; lip: 4 }
        Label { name: "Name"; color: Theme.faint; size: 14; x: 8; y: 6; width: parent.width - 16; height: 22 }
        Art { id: picture; x: 9; y: 30; width: 36 }
        Label { name: "Value"; x: 48; y: 30; width: parent.width - 56; height: 36 }
    }
    component Standing: Group {
        width: ranks.width / 4; height: 80

        Label { name: "Value"; outlined: true; color: Theme.gold; size: 28; x: 4; width: parent.width - 8; height: 38 }
        Label { name: "Name"; outlined: true; wrap: true; size: 14; valign: Text.AlignTop; x: 4; y: 38; width: parent.width - 8; height: 40 }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        OnlineDot { y: 4 }
        Label { name: "Presence"; size: Theme.smallText + 1 }
    }

    Grid {
        id: figures
        y: 32; width: parent.width
        columns: 3; spacing: 6

        Figure { name: "Resets"; icon: "icons/go-west" }
        Figure { name: "Days"; icon: "icons/calendar" }
        Figure { name: "Deeds"; icon: "icons/deeds" }
        Figure { name: "Cards"; icon: "icons/patents" }
        Figure { name: "Parent"; icon: "icons/pioneer-hat" }
        Figure { name: "Children"; icon: "icons/family" }
        Figure { name: "Taps"; icon: "icons/hand" }
        Figure { name: "Piano"; icon: "icons/note" }
        Figure { name: "Sacks"; icon: "icons/cash" }
    }

    Plate {
        id: board
        y: figures.y + figures.height + Theme.gap; width: parent.width; height: 124
        tone: Theme.wood

        Label { name: "RanksHeading"; outlined: true; size: 18; x: 12; y: 6; width: parent.width - 24; height: 26 }
        Row {
            id: ranks
            x: Theme.gap; y: 32; width: parent.width - 2 * x

            Standing { name: "ScoreRank" }
            Standing { name: "ResetsRank" }
            Standing { name: "FamilyRank" }
            Standing { name: "WeeklyRank" }
        }
    }

    Slot { name: "Trophies"; anchors { fill: parent; topMargin: board.y + board.height + Theme.gap } }
}
