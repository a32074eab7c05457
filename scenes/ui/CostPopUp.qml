import QtQuick
import kit

PopUpFrame {
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 62
        tone: Theme.wood

        GoldPrice { ingotSize: 44; size: Theme.largeText + 5; anchors { fill: parent; margins: 12; topMargin: 0; bottomMargin: 6 } }
    }
}
