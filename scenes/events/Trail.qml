import QtQuick
import kit

// A picture of which only the slider's share is shown, from its foot or else from its left edge.
Group {
    id: trail

    property bool sideways: false

    Item {
        y: trail.height - height
        width: trail.width * (trail.sideways ? trail.node.value : 1)
        height: trail.height * (trail.sideways ? 1 : trail.node.value)
        clip: true

        Art { url: trail.node.source; y: -parent.y; width: trail.width; height: trail.height }
    }
}
