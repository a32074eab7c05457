import QtQuick
import kit

// A card's thumbnail, and how many of it the player has.
Pressable {
    id: slot

    dims: false

    // Until the thumbnails have come, there is a bare place or a card's back.
    Patch { visible: !thumbnail.url.toString(); anchors.fill: parent; radius: 6; color: Theme.parchment }
    Art { id: thumbnail; url: slot.node.source.toString() || (slot.node.interactable ? "image://art/cards/back-plain" : ""); width: slot.width; height: slot.height }
    Patch { visible: level.node.active; anchors.fill: level; radius: height / 2; color: Theme.ink }
    Label { id: level; name: "Level"; color: Theme.gold; size: Theme.tinyText; x: slot.width - width + 2; y: -2; width: 13 + 7 * node.text.length; height: 20 }
}
