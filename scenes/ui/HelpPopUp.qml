import QtQuick
import kit

PopUpFrame { picture: "icons/help"; pictureHeight: 64 }
