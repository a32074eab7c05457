import QtQuick
import kit

Rectangle {
    id: editor
    color: Theme.darkWood

    TextBox { name: "Server"; x: 8; y: 6; width: 524; height: 46 }
    TextBox { name: "Number"; x: 8; y: 56; width: 70; height: 46 }
    Label { name: "Name"; outlined: true; align: Text.AlignLeft; x: 88; y: 56; width: 444; height: 46 }

    Picture {
        name: "Page"
        fallback: "map/blank-page"
        x: (editor.width - width * scale) / 2; y: 108; width: 540; height: 960
        scale: Math.min(1, (editor.height - y - 90) / height)
        transformOrigin: Item.TopLeft

        Scatter {
            name: "Towns"

            delegate: Pressable {
                id: town
                x: -32; y: -32; width: 64; height: 64
                sinks: false

                Rectangle { anchors { fill: parent; margins: -6 } radius: width / 2; color: town.node.color; opacity: 0.75 }
                Picture { anchors.fill: parent }
                Group { name: "Wood"; Plate { x: -33; y: 62; width: 130; height: 26; tone: Theme.wood; lip: 0 } }
                Label { name: "Id"; outlined: true; y: 62; width: 64; height: 26 }
            }
        }
    }

    Plate {
        visible: picker.node.active
        x: 8; y: status.y - height; width: 220; height: picker.height + 22

        Items {
            id: picker
            name: "Picker"
            x: 14; y: 8; spacing: 0
            delegate: SliderBar { fill: [Theme.alert, Theme.go, Theme.sky][index]; width: 192; height: 44 }
        }
    }

    Label { id: status; name: "Status"; outlined: true; size: Theme.smallText; x: 8; y: editor.height - 88; width: 524; height: 28 }
    Row {
        x: 8; y: editor.height - 58
        spacing: Theme.gap

        ActionButton { name: "Tint"; tone: Theme.sky; width: 125; height: 52 }
        ActionButton { name: "Icons"; tone: Theme.sky; width: 125; height: 52 }
        ActionButton { name: "Wood"; tone: Theme.sky; width: 125; height: 52 }
        ActionButton { name: "Save"; width: 125; height: 52 }
    }
}
