import QtQuick
import kit

Item {
    implicitWidth: open.node.active ? open.width : 0
    implicitHeight: open.height

    StripButton { id: open; name: "Open"; icon: "icons/calendar"; tone: Theme.gold }
}
