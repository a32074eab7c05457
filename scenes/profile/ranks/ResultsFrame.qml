import QtQuick
import kit

// The results of a week or an event. A further page may be put in `pages`.
PopUpFrame {
    id: frame
    property alias pages: board.data

    panelWidth: 512

    Items {
        id: tabs
        name: "Tabs"
        width: frame.innerWidth
        columns: 3; spacing: 4
        delegate: TabButton { width: (tabs.width + tabs.spacing) / Math.max(1, tabs.node.count) - tabs.spacing }
    }

    Plate {
        id: board
        width: frame.innerWidth; height: 480
        tone: Theme.darkWood; lip: 0

        Group {
            name: "Ranking"
            anchors { fill: parent; margins: 10 }

            Label { id: heading; name: "Heading"; optional: true; outlined: true; width: parent.width; height: 34 }
            Items { name: "Rows"; y: heading.visible ? 40 : 0; width: parent.width; delegate: ResultRow { width: board.width - 20 } }
            Art { art: "icons/star"; x: 8; y: parent.height - 46; width: 42 }
            Label { name: "TotalName"; outlined: true; align: Text.AlignLeft; x: 58; y: parent.height - 48; width: parent.width - 190; height: 46 }
            Label { name: "Total"; outlined: true; size: 32; align: Text.AlignRight; x: parent.width - 128; y: parent.height - 48; width: 120; height: 46 }
        }

        Group {
            name: "Top10"
            anchors { fill: parent; margins: 10 }

            Repeater {
                model: 10

                Rectangle {
                    y: 40 + 42 * index; width: board.width - 20; height: 39
                    radius: 8
                    color: index < 3 ? Theme.wood : Theme.groove

                    Art { art: "trophies/badge-" + Math.min(index, 3); x: 4; y: 4; width: 31 }
                }
            }
            Items {
                id: lists
                name: "Columns"
                x: 40; width: parent.width - x
                columns: 3; spacing: 0

                delegate: Group {
                    id: race
                    width: lists.width / Math.max(1, lists.node.count); height: 460

                    Label { name: "Heading"; outlined: true; color: Theme.gold; size: 18; x: 4; width: race.width - 8; height: 34 }
                    Items { name: "Names"; x: 4; y: 40; spacing: 3; delegate: Label { outlined: true; size: Theme.smallText; width: race.width - 8; height: 39 } }
                }
            }
        }
    }
}
