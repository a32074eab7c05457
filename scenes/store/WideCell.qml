import QtQuick
import kit

// A booster or a card pack, across the whole shelf.
Cell {
    id: cell
    height: 108
    costsGold: true
    pictureBox { x: 10; y: 6; width: 92 }
    priceBox { x: cell.width - 132; y: 26; width: 120; height: 48 }

    Label { name: "Title"; mirrors: true; align: Text.AlignLeft; x: 114; y: 10; width: cell.width - 254; height: 30 }
    Label { name: "Description"; align: Text.AlignLeft; wrap: true; bold: false; size: Theme.smallText; x: 114; y: 40; width: cell.width - 254; height: 52 }
}
