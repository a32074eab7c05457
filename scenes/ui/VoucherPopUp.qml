import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/voucher"
    pictureHeight: 80

    TextBox { name: "Field"; width: frame.innerWidth }
}
