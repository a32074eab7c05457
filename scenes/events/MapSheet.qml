import QtQuick
import kit

// What every event's map is drawn on.
Item {
    implicitWidth: 540
    implicitHeight: 640

    Picture { name: "Backdrop"; anchors.fill: parent }
}
