import QtQuick
import kit

MapSheet {
    Trail { name: "Route"; y: 100; width: 540; height: 540 }
    Markers { name: "Stops"; size: 52 }
    Label { name: "Stations"; x: 390; y: 16; width: 132; height: 52 }
    Label { name: "Percentage"; x: 420; y: 80; width: 102; height: 28 }
}
