import QtQuick
import kit

PopUpFrame {
    picture: "icons/account"
    pictureHeight: 100
}
