import QtQuick
import kit

// A cabinet of shelves, to be given its size by the window that holds it.
Item {
    implicitWidth: 480
    implicitHeight: 300

    Plate { anchors.fill: parent; tone: Theme.darkWood; lip: 0 }
    Art {
        id: desk
        art: "trophies/desk"
        visible: parent.height > 600
        width: parent.width - 80
        height: width * 0.4
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    }
    Label {
        name: "Empty"
        outlined: true
        wrap: true
        x: 40; y: parent.height / 2 + (desk.visible ? -30 : 50); width: parent.width - 2 * x

        Art { art: "icons/trophy"; opacity: 0.45; y: -height - 20; width: parent.width; height: 150 }
    }
    LongList {
        name: "Shelves"
        anchors { fill: parent; margins: Theme.gap; bottomMargin: Theme.gap + (desk.visible ? desk.height : 0) }
        spacing: 0

        delegate: Group {
            id: shelf
            width: ListView.view.width
            height: 138

            Picture { name: "Board"; y: 106; width: parent.width; height: width * 0.06 }
            Items {
                name: "Trophies"
                columns: 5
                spacing: 0
                x: 12
                y: 10
                delegate: TrophySlot { width: (shelf.width - 24) / 5 }
            }
        }
    }
}
