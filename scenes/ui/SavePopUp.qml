import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/save"
    pictureHeight: 90

    Label { name: "NextSave"; width: frame.innerWidth; color: Theme.faint }
    ActionButton { name: "Save"; tone: Theme.sky; width: 280; anchors.horizontalCenter: parent.horizontalCenter }
}
