import QtQuick
import kit

MapSheet {
    Trail { name: "RightLine"; y: 104; width: 540; height: 486 }
    Trail { name: "LeftLine"; y: 104; width: 540; height: 486 }
    Picture { name: "Glow"; x: -42; y: -42; width: 84 }
    Markers { name: "Stops"; size: 48 }
    Label { name: "Stations"; x: 194; y: 526; width: 152; height: 52 }
    Label { name: "Percentage"; x: 214; y: 592; width: 112; height: 30 }
}
