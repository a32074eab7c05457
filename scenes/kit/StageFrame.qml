import QtQuick

// Fits the game's canvas into the window. It is always 540 units wide, and grows taller in a narrow window.
Rectangle {
    id: stage
    readonly property Item canvas: canvasItem
    readonly property real zoom: Math.max(0.1, Math.min(width / 540, height / 960))

    color: Theme.ink

    Binding { target: Theme; property: "zoom"; value: zoom }
    Binding { target: Theme; property: "pixelScale"; value: zoom * canvasItem.Screen.devicePixelRatio }

    // A wide window shows the wall of a barn on either side.
    component Wall: Art {
        visible: canvasItem.x > 0
        art: "scenery/wall"
        width: 720
        height: 960
        scale: stage.zoom
        transformOrigin: Item.TopLeft
    }
    Wall { x: canvasItem.x - width * scale; mirror: true }
    Wall { x: canvasItem.x + canvasItem.width * scale }

    Item {
        id: canvasItem
        width: 540
        height: Math.max(960, Math.min(1260, Math.floor(parent.height / zoom)))
        x: Math.round((parent.width - width * zoom) / 2)
        y: Math.round((parent.height - height * zoom) / 2)
        scale: zoom
        transformOrigin: Item.TopLeft
        clip: true
    }
}
