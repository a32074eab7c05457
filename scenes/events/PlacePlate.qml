import QtQuick
import kit

// Names the milestone, and opens the event's map.
Item {
    implicitWidth: 340
    implicitHeight: 50

    Group { id: panel; name: "/EventScene/Panel" }
    Pressable {
        name: "Open"
        anchors.fill: parent

        Plate { anchors.fill: parent; tone: panel.node.color; lip: 4 }
        Picture { x: 7; y: 4; width: 38 }
        Label { name: "Name"; outlined: true; size: 18; align: Text.AlignLeft; x: 52; y: 3; width: 180; height: 23 }
        Label { name: "Note"; color: Theme.gold; size: Theme.tinyText; align: Text.AlignLeft; x: 52; y: 25; width: 180; height: 17 }
        Label {
            name: "Progress"
            outlined: true; size: 15; x: 240; y: 11; width: 88; height: 24
            Plate { z: -1; tone: Theme.groove; lip: 0; radius: 9; border.width: 2; anchors { fill: parent; margins: -3 } }
        }
    }
    Slot { name: "Arrow"; x: 188; y: 3; rotation: 90 }
}
