import QtQuick
import kit

// Centred on the page's origin, from where its node's offset moves it.
Pressable {
    id: town
    x: -width / 2; y: -height / 2; width: 64; height: 64
    z: bubble.node.active ? 2 : wagon.node.active ? 1 : 0
    dims: false

    Picture {
        name: "Glow"
        width: 112; anchors.centerIn: parent
        NumberAnimation on rotation { from: 0; to: 360; duration: 12000; loops: Animation.Infinite; running: town.visible && town.z === 1 }
    }
    Picture { anchors.fill: parent }
    Picture { id: wagon; name: "Wagon"; x: 4; y: -46; width: 56 }

    Plate {
        x: (town.width - width) / 2; y: 61; width: caption.contentWidth + 16; height: 25
        tone: wagon.node.active ? Theme.gold : town.node.interactable ? Theme.paper : Theme.parchment
        opacity: town.node.interactable ? 1 : 0.7
        radius: 8; lip: 0; border.width: 2
    }
    Label { id: caption; name: "Name"; size: 14; color: town.node.interactable ? Theme.ink : Theme.faint; x: -28; y: 62; width: 120; height: 23 }

    Group {
        id: bubble
        name: "Bubble"
        x: -30; y: -42; width: 124; height: 42

        Rectangle { x: 54; y: 31; width: 16; height: 16; rotation: 45; color: Theme.ink }
        Plate { anchors.fill: parent; lip: 0 }
        Art { art: "icons/settler"; x: 7; y: 6; width: 30 }
        Label { name: "Settlers"; size: 18; x: 38; y: 4; width: 78; height: 34 }
    }
}
