import QtQuick
import kit

MenuButton {}
