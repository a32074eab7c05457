import QtQuick
import kit

PopUpFrame {
    Item {
        width: parent.width; height: 100

        Plate { x: 30; width: 100; height: 100; tone: Theme.parchment; lip: 0; radius: 50 }
        Picture { name: "Icon"; x: 42; y: 10; width: 76 }
        Label { name: "Profit"; size: 34; color: Theme.cash; x: 146; y: perSecond.node.text ? 8 : 26; width: 280; height: 48 }
        Label { id: perSecond; name: "PerSecond"; color: Theme.faint; x: 146; y: 58; width: 280; height: 30 }
    }
    Label { name: "Info"; wrap: true; size: 19; width: parent.width; height: 56 }
    Item {
        width: parent.width; height: 34

        Bar { name: "Progress"; fill: Theme.amber; anchors.fill: parent }
        Label { name: "Level"; outlined: true; size: 18; anchors { fill: parent; margins: 4 } }
    }
    MassBonusPanel { name: "Mass"; width: parent.width }
}
