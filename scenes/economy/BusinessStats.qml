import QtQuick
import kit

WindowFrame {
    Label { name: "Intro"; bold: false; size: 18; width: parent.width; height: 30 }
    Label { name: "ProfitHeader"; size: Theme.smallText; color: Theme.faint; x: 256; y: 34; width: 120; height: 26 }
    Label { name: "DiscountHeader"; size: Theme.smallText; color: Theme.faint; x: 382; y: 34; width: 106; height: 26 }
    LongList {
        name: "Rows"
        anchors { fill: parent; topMargin: 62 }
        spacing: 5
        delegate: Group {
            width: ListView.view.width; height: 66

            Plate { anchors.fill: parent; tone: elsewhere.visible ? Theme.sand : Theme.paper; lip: 4 }
            Picture { name: "Icon"; x: 10; y: 6; width: 50 }
            Label { name: "Name"; align: Text.AlignLeft; x: 70; y: elsewhere.visible ? 7 : 16; width: 182; height: 30 }
            Label { id: elsewhere; name: "Elsewhere"; align: Text.AlignLeft; bold: false; size: 14; x: 70; y: 35; width: 182; height: 20 }
            Label { name: "Profit"; color: Theme.cash; x: 256; y: 14; width: 120; height: 34 }
            Label { name: "Discount"; color: Qt.darker(Theme.sky, 1.5); x: 382; y: 14; width: 106; height: 34 }
        }
    }
}
