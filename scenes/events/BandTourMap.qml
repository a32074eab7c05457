import QtQuick
import kit

MapSheet {
    Picture { name: "Poster"; x: 28; y: 26; width: 150; height: 200 }
    Label { name: "Name"; size: 23; x: 278; y: 20; width: 234; height: 38 }
    Markers { name: "Shadows"; size: 84 }
    Markers { name: "Stops"; size: 52 }
}
