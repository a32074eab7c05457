import QtQuick
import kit

PopUpFrame {
    id: frame
    picture: "icons/bell"
    pictureHeight: 80

    CheckBox { name: "Daily"; x: 30; width: frame.innerWidth - 40 }
    CheckBox { name: "Dancer"; x: 30; width: frame.innerWidth - 40 }
    CheckBox { name: "Cards"; x: 30; width: frame.innerWidth - 40 }
    CheckBox { name: "Return"; x: 30; width: frame.innerWidth - 40 }
}
