import QtQuick
import kit

// A card's thumbnail, and how many of it the player has.
Pressable {
    id: slot

    dims: false

    Art { url: slot.node.source.toString() || (slot.node.interactable ? "image://art/cards/back-plain" : ""); width: slot.width; height: slot.height }
    Label { name: "Level"; outlined: true; size: Theme.smallText; align: Text.AlignRight; x: 2; y: slot.height - 24; width: slot.width - 6 }
}
