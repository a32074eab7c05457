import QtQuick

// A button that shows a picture: its node's own, or else `icon`.
Pressable {
    id: button
    property color tone: Theme.lightWood
    property string icon

    implicitWidth: 48
    implicitHeight: 48

    Plate { anchors.fill: parent; tone: button.tone; lip: 4 }
    Picture { fallback: button.icon; anchors { fill: parent; margins: 7; topMargin: 5; bottomMargin: 9 } }
}
