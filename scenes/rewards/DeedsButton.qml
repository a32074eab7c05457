import QtQuick
import kit

Item {
    implicitWidth: open.width
    implicitHeight: open.height

    StripButton { id: open; name: "Open"; icon: "icons/deeds" }
}
