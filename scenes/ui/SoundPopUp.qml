import QtQuick
import kit

// Its "Yes" turns the sound off.
PopUpFrame {
    backdrop: "backgrounds/era-0"
    picture: "characters/piano-playing"
    pictureHeight: 160
    noTone: Theme.go
    yesTone: Theme.wood
}
