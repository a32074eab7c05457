import QtQuick
import kit

// An outlaw's wanted poster. The whole sheet is its button.
Group {
    id: poster

    Item {
        id: sheet
        anchors { fill: parent; margins: 5; topMargin: 8; bottomMargin: 2 }
        scale: button.pressed ? 0.97 : 1

        Plate { anchors.fill: parent; radius: 5; lip: 4; tone: portrait.lit ? Theme.paper : "#dcc9a0" }
        Picture { name: "Background"; fillMode: Image.Stretch; anchors { fill: parent; margins: Theme.outline } }
        Rectangle { x: (sheet.width - width) / 2; y: -3; width: 13; height: 13; radius: 7; color: Theme.off; border { color: Theme.ink; width: 2 } }

        Label { name: "Name"; size: 19; x: 10; y: 11; width: sheet.width - 20; height: 28 }
        Picture {
            id: portrait
            name: "Portrait"
            readonly property bool lit: !node.hasColor || node.color.r > 0
            x: (sheet.width - width) / 2; y: 39; width: 112
            Patch { visible: !portrait.lit; anchors { fill: parent; margins: 3 } radius: 14; color: Theme.ink; opacity: 0.45 }
        }
        Label { name: "Description"; bold: false; wrap: true; size: 15; x: 13; y: 151; width: sheet.width - 26; height: 61 }

        Rectangle { x: 12; y: 213; width: sheet.width - 24; height: 2; color: Theme.sand }
        Label {
            name: "Cost"
            color: hire.node.active ? Theme.cash : Theme.faint; size: 19
            x: 10; y: 218; width: hire.node.active || fire.node.active ? 120 : sheet.width - 20; height: 46
        }
        Label {
            id: hire
            name: "Hire"
            outlined: true; size: 18; x: 140; y: 221; width: 76; height: 36
            Plate { z: -1; tone: Theme.go; anchors { fill: parent; margins: -5; topMargin: -2; bottomMargin: -7 } }
        }
        Label {
            id: fire
            name: "Fire"
            outlined: true; size: 18; x: 140; y: 221; width: 76; height: 36
            Plate { z: -1; tone: Theme.alert; anchors { fill: parent; margins: -5; topMargin: -2; bottomMargin: -7 } }
        }
        Item {
            x: 14; y: 123; width: 84; height: 24; rotation: -10
            Label {
                name: "Hired"
                color: Theme.alert; anchors.fill: parent
                Rectangle { z: -1; radius: 5; color: Theme.paper; border { color: Theme.alert; width: 3 } anchors { fill: parent; margins: -4 } }
            }
        }
    }
    Pressable { id: button; name: "Poster"; anchors.fill: sheet }
}
