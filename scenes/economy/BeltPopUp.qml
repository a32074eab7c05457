import QtQuick
import kit

PopUpFrame {
    MassBonusPanel { name: "Mass"; width: parent.width }
}
