import QtQuick
import kit

MapSheet {
    Markers { name: "Stops"; size: 120 }
    Markers { name: "Dots"; size: 28; y: 60 }
    Label { name: "Count"; size: Theme.largeText; x: 420; y: 28; width: 100; height: 36 }
}
