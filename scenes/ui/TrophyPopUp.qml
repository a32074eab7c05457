import QtQuick
import kit

PopUpFrame {
    id: frame
    header: Picture { name: "Trophy"; width: frame.innerWidth; height: 200 }
}
