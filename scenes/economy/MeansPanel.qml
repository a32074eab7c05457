import QtQuick
import kit

// The cash and the pioneers in hand.
Group {
    id: means
    implicitHeight: 50

    Plate {
        width: (means.width - Theme.gap) / 2; height: means.height
        Picture { name: "CashIcon"; x: 8; y: 4; width: 38 }
        Label { name: "Cash"; color: Theme.cash; size: 22; x: 50; y: 4; width: parent.width - 62; height: 38 }
    }
    Plate {
        x: means.width - width; width: (means.width - Theme.gap) / 2; height: means.height
        Picture { name: "PioneersIcon"; x: 8; y: 4; width: 38 }
        Label { name: "Pioneers"; size: 22; x: 50; y: 4; width: parent.width - 62; height: 38 }
    }
}
