import QtQuick
import kit

// The player's finish in one race, with what it won.
Group {
    id: row
    height: 116

    Plate { anchors.fill: parent; tone: Theme.groove; lip: 0 }
    Picture { id: trophy; name: "Trophy"; optional: true; x: 10; y: 8; width: 80; height: 100 }
    Art { art: "icons/flag"; visible: !trophy.visible; x: 18; y: 26; width: 64 }
    Label { name: "Title"; outlined: true; size: 19; align: Text.AlignLeft; x: 100; y: 10; width: row.width - 112; height: 34 }
    Label { name: "Rank"; outlined: true; size: 17; align: Text.AlignLeft; x: 100; y: 46; width: row.width - 216; height: 28 }
    Label { name: "Points"; optional: true; outlined: true; size: 17; align: Text.AlignLeft; x: 100; y: 74; width: row.width - 216; height: 28 }
    Art { art: "icons/patents"; visible: cards.visible; x: row.width - 110; y: 52; width: 50 }
    Label { id: cards; name: "Cards"; optional: true; outlined: true; size: 24; x: row.width - 58; y: 52; width: 48; height: 50 }
}
