import QtQuick
import kit

PopUpFrame {
    picture: "characters/sheriff"
    pictureHeight: 170
}
