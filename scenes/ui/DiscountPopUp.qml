import QtQuick
import kit

PopUpFrame {
    id: frame
    yesIcon: "icons/shop"
    header: Picture { name: "Offer"; width: frame.innerWidth; height: 220 }
}
