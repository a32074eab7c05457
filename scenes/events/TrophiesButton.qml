import QtQuick
import kit

StripButton { icon: "icons/trophy" }
