import QtQuick
import kit

StripButton { name: "Open"; icon: "cards/pack-free" }
