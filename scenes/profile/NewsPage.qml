import QtQuick
import kit

Group {
    Watermark { list: rows }
    LongList {
        id: rows
        name: "Rows"
        anchors.fill: parent

        delegate: Group {
            id: row
            width: ListView.view.width
            height: body.y + body.height + 20

            Plate { anchors.fill: parent }
            Art { art: "icons/news"; x: 14; y: 10; width: 42 }
            Label { name: "Title"; mirrors: true; size: 22; align: Text.AlignLeft; x: 66; y: 10; width: row.width - x - 14; height: 42 }
            Rectangle { x: 14; y: 57; width: row.width - 28; height: 2; color: Theme.sand }
            Label { id: body; name: "Body"; size: 18; bold: false; wrap: true; align: Text.AlignLeft; x: 16; y: 66; width: row.width - 32 }
        }
    }
    Label {
        name: "Empty"
        wrap: true
        x: 40; y: 380; width: parent.width - 2 * x

        Art { art: "icons/news"; y: -height - 24; width: parent.width; height: 160 }
    }
}
