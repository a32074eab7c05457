import QtQuick
import kit

StripButton { name: "Open"; icon: "cards/back-mystery" }
