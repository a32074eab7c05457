import QtQuick
import kit

Scatter {
    name: "Figures"
    delegate: Picture { x: index * 16 - 4; y: 44; width: 22 }
}
