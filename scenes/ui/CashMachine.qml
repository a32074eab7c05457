import QtQuick
import kit

// The cash plate: five wheels, and the suffix that slides out from behind them.
Group {
    implicitWidth: 292
    implicitHeight: 88

    Plate { anchors.fill: parent }
    Picture { name: "Icon"; x: 9; y: 22; width: 38 }
    Row {
        id: wheels
        x: 51
        y: 12
        spacing: 2

        NumberLine { name: "Hundreds" }
        NumberLine { name: "Tens" }
        NumberLine { name: "Units" }
        Item {
            width: 9
            height: 48

            Patch { x: 1; y: 38; width: 7; height: 7; radius: 3.5; color: Theme.cash }
        }
        NumberLine { name: "Tenths" }
        NumberLine { name: "Hundredths" }
    }
    Group {
        name: "Suffix"
        anchors { left: wheels.right; right: parent.right; rightMargin: 5; top: wheels.top; bottom: wheels.bottom }
        clip: true

        Label { name: "Label"; x: 3; width: parent.width - x; height: parent.height; size: 36; color: Theme.cash }
    }
}
