import QtQuick
import kit

MenuButton { icon: "icons/patents" }
