import QtQuick
import kit

// A head count before and after a move.
Group {
    id: line
    implicitHeight: 54

    Plate { anchors.fill: parent; tone: Theme.parchment; lip: 0; border.width: 2 }
    Picture { name: "Icon"; x: 8; y: 6; width: 42 }
    Label { name: "Name"; size: 18; align: Text.AlignLeft; x: 58; width: 120; height: line.height }
    Label { name: "Current"; optional: true; color: Theme.faint; size: 18; align: Text.AlignRight; x: 180; width: 100; height: line.height }
    Art { art: "icons/arrow-right"; visible: next.node.active; x: 287; y: 14; width: 26 }
    Label { id: next; name: "Next"; optional: true; color: Theme.cash; align: Text.AlignRight; x: 316; width: line.width - x - 14; height: line.height }
    Label { name: "Amount"; optional: true; color: Theme.cash; align: Text.AlignRight; x: 316; width: line.width - x - 14; height: line.height }
}
