import QtQuick
import kit

// Leads into the event or back to town, and says how long the event has left.
Pressable {
    id: badge

    implicitWidth: 62
    implicitHeight: 52

    Plate { anchors.fill: parent; tone: Theme.gold; lip: 4 }
    Picture { fallback: "icons/flag"; x: (badge.width - width) / 2; y: 3; width: 36 }
    Plate { y: 37; width: badge.width; height: 19; tone: Theme.alert; lip: 0; radius: 8; border.width: 2 }
    Label { name: "Label"; color: Theme.paper; size: Theme.tinyText; x: 4; y: 37; width: badge.width - 8; height: 18 }
}
