import QtQuick
import kit

Group {
    id: page

    Column {
        width: page.width
        spacing: 12

        Plate {
            width: parent.width; height: page.height - 470
            tone: Theme.sand; lip: 0

            Art { art: "characters/wagon"; mirror: true; anchors { fill: parent; margins: 24; leftMargin: 120; rightMargin: 120 } }
            Art { art: "characters/player-female"; x: 20; y: parent.height - height - 16; width: 104; height: 196 }
            Art { art: "characters/player-male"; x: parent.width - 124; y: parent.height - height - 16; width: 104; height: 196 }
            HelpButton { x: parent.width - width - 8; y: 8 }
        }
        Label { name: "Description"; bold: false; wrap: true; x: 10; width: parent.width - 20; height: 90 }
        Row {
            spacing: Theme.gap

            Plate {
                width: 312; height: 116
                tone: Theme.wood

                Label { name: "IdName"; outlined: true; size: 18; x: 12; y: 10; width: parent.width - 24; height: 30 }
                Label { name: "Id"; outlined: true; color: Theme.gold; size: Theme.hugeText; x: 12; y: 42; width: parent.width - 24; height: 56 }
                Label { name: "Message"; outlined: true; wrap: true; size: 18; x: 12; y: 42; width: parent.width - 24; height: 56 }
            }
            Plate {
                width: 180; height: 116

                Label { name: "SizeName"; size: 18; color: Theme.faint; x: 10; y: 10; width: parent.width - 20; height: 30 }
                Art { art: "icons/family"; x: 24; y: 44; width: 52 }
                Label { name: "Size"; size: Theme.hugeText; x: 82; y: 42; width: 84; height: 56 }
            }
        }
        Plate {
            width: parent.width; height: 200

            TextBox { name: "Field"; x: 40; y: 32; width: parent.width - 80; height: 56 }
            Group {
                name: "Parent"
                x: 40; y: 16; width: parent.width - 80; height: 84

                Label { name: "Name"; size: 18; color: Theme.faint; width: parent.width; height: 30 }
                Label { name: "Id"; size: 34; y: 30; width: parent.width; height: 50 }
                Slot { name: "Tick"; x: parent.width - 60; y: 32; width: 46; height: 46 }
            }
            ActionButton { name: "Join"; icon: "icons/gold"; x: 100; y: 110; width: 300; height: 64 }
            ActionButton { name: "Leave"; tone: Theme.alert; x: 100; y: 110; width: 300; height: 64 }
        }
    }
}
