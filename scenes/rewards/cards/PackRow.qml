import QtQuick
import kit
import "CardColors.js" as CardColors

Group {
    id: row

    readonly property bool isFree: free.node.active

    height: 112

    Plate { anchors.fill: parent; tone: row.isFree ? "#fff0a8" : Theme.paper }
    Picture { name: "Picture"; x: 8; y: 6; width: 82; height: 96 }
    Group { id: free; name: "Free"; Art { art: "icons/gift"; x: 60; y: 62; width: 38 } }
    Label { name: "Name"; size: Theme.largeText - 2; align: Text.AlignLeft; x: 102; y: 6; width: 250; height: 34 }
    Scatter {
        name: "Chances"
        x: 102
        y: 44
        delegate: Group {
            x: index * 52
            width: 50

            Group { id: look; name: "Look" }
            Plate { tone: CardColors.of(look.node.params.Category); width: 50; height: 32; radius: 8; lip: 0; border.width: 2 }
            Label { name: "Percent"; outlined: true; size: Theme.smallText; x: 3; width: 44; height: 32 }
            Label { name: "Name"; color: Theme.faint; size: Theme.tinyText; y: 33; width: 50; height: 20 }
        }
    }
    ActionButton { name: "Buy"; icon: row.isFree ? "" : "icons/gold"; tone: row.isFree ? Theme.go : Theme.amber; x: row.width - width - 10; y: 22; width: 116; height: 64 }
}
