import QtQuick
import kit

// The receipt that stands in for a store's payment sheet.
PopUpFrame {
    id: frame

    Plate {
        width: frame.innerWidth; height: 72
        tone: "white"; lip: 0

        Art { art: "icons/shop"; x: 12; y: 12; width: 48 }
        Label { name: "Product"; align: Text.AlignLeft; x: 70; width: parent.width - 190; height: parent.height }
        Label { name: "Price"; align: Text.AlignRight; color: Theme.cash; size: Theme.largeText; x: parent.width - 116; width: 100; height: parent.height }
    }
}
