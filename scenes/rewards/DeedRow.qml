import QtQuick
import kit

Group {
    id: row
    readonly property real textWidth: width - 214

    height: 138

    Plate { anchors.fill: parent }
    Picture { name: "Icon"; x: 12; y: 12; width: 68 }
    Label { name: "Stage"; size: Theme.smallText; color: Theme.faint; x: 12; y: 80; width: 68; height: 20 }
    Label { name: "Title"; mirrors: true; align: Text.AlignLeft; x: 90; y: 8; width: row.textWidth; height: 28 }
    Label { name: "Description"; align: Text.AlignLeft; size: Theme.smallText; bold: false; wrap: true; x: 90; y: 35; width: row.textWidth; height: 38 }
    Bar { id: bar; name: "Bar"; x: 90; y: 75; width: row.textWidth; height: 24 }
    Label { name: "Progress"; outlined: true; size: Theme.tinyText; anchors { fill: bar; leftMargin: 6; rightMargin: 6 } }
    Items {
        name: "Stages"
        columns: 20
        spacing: 1
        x: 12
        y: 104
        delegate: Picture { width: 22 }
    }
    Pressable {
        id: claim
        name: "Claim"
        dims: false
        x: row.width - width - 12
        y: 16
        width: 104
        height: 82

        Plate { anchors.fill: parent; tone: claim.node.interactable ? Theme.go : Theme.off }
        Label { name: "Label"; outlined: true; x: 6; y: 6; width: 92; height: 28 }
        Art { art: "icons/gold"; x: 8; y: 37; width: 30 }
        Label { name: "Reward"; outlined: true; x: 40; y: 37; width: 56; height: 30 }
    }
    Group {
        name: "Completed"
        anchors.fill: claim

        Art { art: "daily/stamp"; anchors.fill: parent }
    }
}
