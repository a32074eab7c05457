import QtQuick

// Says that something new is waiting.
Group {
    implicitWidth: 26
    implicitHeight: width

    Plate { anchors.fill: parent; radius: width / 2; tone: Theme.alert; lip: 0; border.width: 2 }
    Art { art: "icons/alert"; anchors.centerIn: parent; width: parent.width - 8 }
}
