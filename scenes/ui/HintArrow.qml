import QtQuick
import kit

Item {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Art {
        id: arrow
        art: "icons/arrow-down"

        SequentialAnimation on y {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation { to: -10; duration: 400; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 400; easing.type: Easing.InQuad }
        }
    }
}
