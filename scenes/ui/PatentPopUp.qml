import QtQuick
import kit
import "../rewards/cards"

PopUpFrame {
    id: frame
    noIsCross: true
    yesIcon: "icons/gold"
    header: CardView { name: "Card"; width: 220; x: (frame.innerWidth - width) / 2 }
}
