import QtQuick
import kit

// An offer's button in the town's strip, with the time that is left.
Item {
    implicitWidth: 52
    implicitHeight: 52

    Pressable {
        name: "Open"
        passThrough: true
        anchors.fill: parent

        Plate { anchors.fill: parent; tone: Theme.gold }
        Picture { name: "Icon"; x: 2; y: 2; width: 36 }
        Label { name: "Time"; outlined: true; size: Theme.tinyText; align: Text.AlignRight; x: 10; y: 19; width: 39; height: 32 }
    }
}
