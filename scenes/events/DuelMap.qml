import QtQuick
import kit

MapSheet {
    id: sheet

    readonly property real cardWidth: 152
    readonly property real centredX: (focus.node.params.first || 0) * cardWidth

    onCentredXChanged: row.contentX = centredX
    onVisibleChanged: row.contentX = centredX

    Group { id: focus; name: "Focus" }
    Flickable {
        id: row
        y: 247; width: parent.width; height: 252
        contentWidth: rivals.node.count * sheet.cardWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Scatter {
            id: rivals
            name: "Rivals"
            delegate: Group {
                x: index * width; width: sheet.cardWidth; height: 252

                Picture { name: "Card"; anchors.fill: parent }
                Picture { name: "Portrait"; x: 16; y: 38; width: 120 }
                Picture { name: "Defeated"; x: 16; y: 38; width: 120 }
                Label { name: "Name"; wrap: true; size: 17; x: 12; y: 162; width: 128; height: 40 }
                Picture { name: "Icon"; x: 17; y: 205; width: 28 }
                Label { name: "Number"; x: 48; y: 205; width: 88; height: 28 }
            }
        }
    }

    Trail { name: "LevelBar"; sideways: true; x: 50; y: 574; width: 440; height: 20 }
    Scatter {
        name: "Levels"
        x: 50; y: 544
        delegate: Group {
            Picture { name: "Crown"; x: -22; y: -22; width: 44 }
            Label { name: "Title"; outlined: true; size: Theme.smallText; x: -44; y: -16; width: 88; height: 32 }
        }
    }
}
