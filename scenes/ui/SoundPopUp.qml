import QtQuick
import kit

// Its "Yes" turns the sound off.
PopUpFrame { picture: "characters/piano-playing"; pictureHeight: 160; noTone: Theme.go; yesTone: Theme.wood }
