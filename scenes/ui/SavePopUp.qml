import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/save"
    pictureHeight: 90

    Label { name: "NextSave"; width: frame.innerWidth; color: Theme.faint }
    ActionButton { name: "Save"; tone: Theme.sky; width: (frame.innerWidth - Theme.margin) / 2; anchors.horizontalCenter: parent.horizontalCenter }
}
