import QtQuick
import kit

PopUpFrame {
    id: frame

    Items {
        name: "Games"
        width: frame.innerWidth
        columns: 3
        delegate: Pressable {
            width: 140
            height: 180

            Plate { anchors.fill: parent; tone: Theme.parchment }
            Picture { x: 12; y: 12; width: 116; fallback: "icons/games" }
            Label { name: "Label"; x: 6; y: 130; width: 128; height: 38; size: Theme.smallText; wrap: true }
        }
    }
    ActionButton { name: "Quit"; tone: Theme.alert; width: 220; anchors.horizontalCenter: parent.horizontalCenter }
}
