import QtQuick
import kit

Group {
    id: page

    Plate {
        id: leaf
        width: page.width; height: page.height - 70

        Label { name: "Heading"; size: 30; x: 20; y: 14; width: parent.width - 40; height: 46 }
        Rectangle { x: 40; y: 64; width: parent.width - 80; height: 2; color: Theme.sand }
        Picture { name: "Picture"; x: 40; y: 78; width: parent.width - 80; height: points.y - y - 14 }
        Items {
            id: points
            name: "Points"
            y: leaf.height - 382; width: leaf.width

            delegate: Group {
                width: 468; height: 114

                Plate { anchors.fill: parent; tone: Theme.parchment; lip: 0; border.width: 0 }
                Picture { name: "Icon"; x: 14; y: 27; width: 60 }
                Label { name: "Text"; size: 19; bold: false; wrap: true; align: Text.AlignLeft; x: 88; y: 6; width: 370; height: 102 }
            }
        }
    }
    IconButton { name: "Previous"; icon: "icons/arrow-left"; x: 60; y: page.height - height; width: 110; height: 58 }
    Label { name: "Pages"; size: Theme.largeText; x: 180; y: page.height - height; width: page.width - 2 * x; height: 58 }
    IconButton { name: "Next"; icon: "icons/arrow-right"; x: page.width - width - 60; y: page.height - height; width: 110; height: 58 }
}
