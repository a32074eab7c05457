import QtQuick
import kit

Group {
    implicitWidth: 540
    implicitHeight: 60

    Picture { name: "Garland"; anchors.fill: parent }
}
