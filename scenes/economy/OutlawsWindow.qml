import QtQuick
import kit

WindowFrame {
    MeansPanel { name: "Means"; width: parent.width }

    Plate {
        anchors { fill: parent; topMargin: 58; bottomMargin: 52 }
        tone: Theme.darkWood; lip: 0

        LongGrid {
            name: "Posters"
            anchors { fill: parent; margins: Theme.outline; leftMargin: 7; rightMargin: 7 }
            cellWidth: 243; cellHeight: 284
            delegate: Poster { width: 243; height: 284 }
        }
        Label { name: "AllHired"; outlined: true; wrap: true; anchors { fill: parent; margins: 40 } }
    }
    CheckBox { name: "ShowHired"; x: 4; y: parent.height - height; width: parent.width - 8 }
}
