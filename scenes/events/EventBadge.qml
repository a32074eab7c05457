import QtQuick
import kit

StripButton { icon: "icons/flag"; tone: Theme.gold }
