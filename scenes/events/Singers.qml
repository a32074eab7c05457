import QtQuick
import kit

// The lead singer stands in the middle, in either of her dresses.
Scatter {
    name: "Figures"
    delegate: Picture {
        readonly property var place: [[24, 4, 1], [0, 0, 0], [50, 0, 0], [24, 4, 1], [-14, 8, 2]][index] || [0, 0, 0]
        x: place[0]; y: place[1]; z: place[2]
        width: 63; height: 84
    }
}
