import QtQuick
import kit

WindowFrame {
    Row {
        id: tools
        spacing: 6

        IconButton { name: "EditName"; icon: "icons/edit"; tone: Theme.paper }
        IconButton { name: "LastWeek"; icon: "icons/trophy"; tone: Theme.paper }
        IconButton { name: "LastEvent"; icon: "icons/gift"; tone: Theme.gold }
    }
    Label { name: "Rank"; size: Theme.largeText; align: Text.AlignRight; x: tools.width + Theme.gap; width: parent.width - x - 6; height: 46 }

    Items {
        id: tabs
        name: "Tabs"
        y: 56; width: parent.width
        columns: 4; spacing: 4
        delegate: TabButton {
            width: (tabs.width + tabs.spacing) / Math.max(1, tabs.node.count) - tabs.spacing; height: 58
            size: Theme.smallText
        }
    }

    Plate {
        anchors { fill: parent; topMargin: 120; bottomMargin: 144 }
        tone: Theme.darkWood; lip: 0

        Label { name: "PlayerColumn"; color: Theme.sand; size: Theme.smallText; align: Text.AlignLeft; x: 42; y: 6; width: 200; height: 26 }
        Label { name: "Column"; color: Theme.sand; size: Theme.smallText; align: Text.AlignRight; x: parent.width - width - 22; y: 6; width: 200; height: 26 }
        Group {
            name: "List"
            anchors { fill: parent; margins: Theme.gap; topMargin: 32 }

            LongList { name: "Rows"; anchors.fill: parent; spacing: 0; delegate: RankRow { width: ListView.view.width } }
            Art { art: "icons/ranks"; visible: status.visible; width: 120; anchors { horizontalCenter: status.horizontalCenter; bottom: status.top; bottomMargin: Theme.margin } }
            Label { id: status; name: "Status"; outlined: true; wrap: true; width: parent.width - 80; anchors.centerIn: parent }
        }
    }

    Plate {
        y: parent.height - 138; width: parent.width; height: 74

        Label { name: "WeekEnds"; color: Theme.faint; size: 14; align: Text.AlignLeft; x: 14; y: 8; width: 146; height: 22 }
        Label { name: "Countdown"; size: 24; align: Text.AlignLeft; x: 14; y: 28; width: 146; height: 34 }
        Group {
            name: "Week"
            anchors.fill: parent

            Items { name: "Badges"; columns: 3; spacing: 4; x: parent.width - width - 12; y: 10; delegate: Picture { width: 48 } }
            Group {
                name: "Placement"
                x: 168; y: 6

                Picture { name: "Trophy"; width: 46; height: 58 }
                Label { name: "Band"; align: Text.AlignLeft; x: 50; width: 110; height: 58 }
            }
        }
    }

    ActionButton { id: mode; name: "Mode"; icon: node.source.toString().replace("image://art/", ""); y: parent.height - height; width: weekly.visible ? weekly.width : parent.width }
    ActionButton { id: weekly; name: "Weekly"; icon: "icons/calendar"; tone: Theme.sky; x: parent.width - width; y: mode.y; width: (parent.width - Theme.gap) / 2 }
}
