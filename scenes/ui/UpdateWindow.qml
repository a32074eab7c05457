import QtQuick
import kit

PopUpFrame {
    picture: "scenery/update"

    ActionButton { name: "Update"; icon: "icons/download"; width: 240; anchors.horizontalCenter: parent.horizontalCenter }
}
