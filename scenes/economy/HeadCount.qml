import QtQuick
import kit

// How many pioneers or settlers there are, and what each adds.
Plate {
    id: plate
    property alias icon: picture.art
    property string what
    height: 62

    Art { id: picture; x: 8; y: 7; width: 44 }
    Label { name: plate.what + "Name"; color: Theme.faint; size: 15; align: Text.AlignLeft; x: 58; y: 5; width: plate.width - 68; height: 21 }
    Label { name: plate.what; align: Text.AlignLeft; x: 58; y: 25; width: plate.width - 68; height: 28 }
}
