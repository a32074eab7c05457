import QtQuick
import kit

PopUpFrame {
    id: frame
    header: Picture { name: "Picture"; width: frame.innerWidth; height: 200 }

    Column {
        spacing: 6
        BeforeAndAfter { name: "Pioneers"; width: frame.innerWidth }
        BeforeAndAfter { name: "Settlers"; width: frame.innerWidth }
        BeforeAndAfter { name: "Cards"; width: frame.innerWidth }
    }
    Label { name: "NoConnection"; color: Theme.alert; wrap: true; width: frame.innerWidth }
    Label { name: "NotYet"; bold: false; wrap: true; width: frame.innerWidth }
    Label { name: "Target"; color: Theme.alert; wrap: true; width: frame.innerWidth }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        ActionButton { name: "Free"; width: 212; height: 62 }
        ActionButton { name: "Gold"; icon: "icons/gold"; tone: Theme.amber; size: Theme.largeText; width: 212; height: 62 }
    }
}
