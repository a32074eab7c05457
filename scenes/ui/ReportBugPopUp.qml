import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/bug"
    pictureHeight: 80

    TextBox { name: "Field"; width: frame.innerWidth; multiline: true }
    TextBox { name: "Email"; width: frame.innerWidth }
}
