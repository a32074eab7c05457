import QtQuick
import kit

// An offer's button in the town's strip, with the time that is left.
Item {
    implicitWidth: 86
    implicitHeight: 52

    Pressable {
        name: "Open"
        passThrough: true
        anchors.fill: parent

        Plate { anchors.fill: parent; tone: Theme.gold }
        Picture { name: "Icon"; x: 5; y: 3; width: 40 }
        Label { name: "Time"; size: Theme.tinyText + 1; x: 44; y: 4; width: 38; height: 40 }
    }
}
