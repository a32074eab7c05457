import QtQuick
import kit

PopUpFrame {
    backdrop: "backgrounds/era-0"
    picture: "characters/sheriff"
    pictureHeight: 170
}
