import QtQuick
import kit
import "../economy"

WindowFrame {
    grows: false

    component Followers: HeadCount {
        id: followers
        width: (figures.width - Theme.gap) / 2
        Picture { name: followers.what + "Icon"; x: 8; y: 7; width: 44 }
    }

    Item {
        id: sheet
        anchors { fill: parent; bottomMargin: figures.height + Theme.gap }

        Slot {
            id: drawing
            name: "Drawing"
            anchors.centerIn: parent
            scale: Math.min(sheet.width / 540, sheet.height / 640)
            clip: true
        }
        Plate {
            anchors.centerIn: parent
            width: 540 * drawing.scale + 4; height: 640 * drawing.scale + 4
            color: "transparent"; lip: 0; radius: 5
        }
    }

    Column {
        id: figures
        y: parent.height - height; width: parent.width
        spacing: 6

        Row {
            spacing: Theme.gap

            Followers { what: "Pioneers" }
            Followers { what: "Settlers" }
        }
        Plate {
            width: figures.width; height: 88

            Label { name: "ClaimName"; size: 17; x: 14; y: 8; width: parent.width - 28; height: 28 }
            Bar { id: bar; name: "Progress"; fill: node.value < 1 ? Theme.amber : Theme.lightGo; x: 12; y: 40; width: parent.width - 24; height: 34 }
            Row {
                anchors.centerIn: bar
                spacing: 6

                Label { name: "Claim"; outlined: true }
                Label { name: "Target"; outlined: true }
            }
        }
        ActionButton { name: "Next"; icon: "icons/flag"; tone: bar.node.value < 1 ? Theme.lightWood : Theme.go; size: Theme.largeText; width: figures.width; height: 62 }
    }
}
