import QtQuick
import kit

PopUpFrame {
    id: frame

    Slot { name: "List"; width: frame.innerWidth }
}
