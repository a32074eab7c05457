import QtQuick

// A large button with a picture over its caption, as on the town's bottom bar. It shows its node's "Badge", if it has one.
Pressable {
    id: button
    property string icon
    property color tone: Theme.lightWood

    implicitWidth: 100
    implicitHeight: 82

    Plate { anchors.fill: parent; tone: button.node.hasColor ? button.node.color : button.tone }
    Picture { fallback: button.icon; anchors { fill: parent; topMargin: 6; bottomMargin: 30 } }
    Label { name: "Label"; outlined: true; size: Theme.smallText; x: 6; y: parent.height - 32; width: parent.width - 12; height: 24 }
    Badge { name: "Badge"; optional: true; x: parent.width - 20; y: -8 }
}
