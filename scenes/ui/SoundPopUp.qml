import QtQuick
import kit

PopUpFrame { picture: "characters/piano-playing"; pictureHeight: 160 }
