import QtQuick
import kit

// A picture on each of a map's stops. The nodes' offsets say where those are.
Scatter {
    id: markers

    property real size

    delegate: Picture { x: -width / 2; y: -width / 2; width: markers.size }
}
