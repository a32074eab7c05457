import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/edit"
    pictureHeight: 80

    TextBox { name: "Field"; width: frame.innerWidth }
}
