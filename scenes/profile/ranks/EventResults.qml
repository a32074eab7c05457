import QtQuick
import kit

ResultsFrame {
    pages: Group {
        name: "Trophies"
        anchors { fill: parent; margins: 14 }

        Label { name: "Top"; outlined: true; wrap: true; size: 17; width: parent.width; height: 190 }
        Plate {
            y: 194; width: parent.width; height: 184
            tone: Theme.sand; lip: 0

            Items {
                id: icons
                name: "Icons"
                anchors.centerIn: parent
                columns: Math.max(5, Math.ceil(node.count / 2)); spacing: 4
                delegate: Picture { silhouette: node.hasColor; width: 420 / icons.columns - 4; height: icons.node.count > 5 ? 82 : 120 }
            }
        }
        Label { name: "Bottom"; outlined: true; wrap: true; size: 17; y: 384; width: parent.width; height: 68 }
    }
}
