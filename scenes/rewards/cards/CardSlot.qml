import QtQuick
import kit

// A card's thumbnail, and how many of it the player has.
Pressable {
    id: slot

    dims: false

    // Until the thumbnails have come, there is a bare place or a card's back.
    Rectangle { visible: !thumbnail.url.toString(); anchors.fill: parent; radius: 6; color: Theme.parchment }
    Art { id: thumbnail; url: slot.node.source.toString() || (slot.node.interactable ? "image://art/cards/back-plain" : ""); width: slot.width; height: slot.height }
    Label { name: "Level"; outlined: true; size: Theme.smallText; align: Text.AlignRight; x: 2; y: slot.height - 24; width: slot.width - 6 }
}
