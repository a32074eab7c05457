import QtQuick
import kit

// A business's cycle. Widths are whole units, so that a slow bar is not drawn again every frame.
Group {
    id: bar

    property int beat
    readonly property int room: width - 2 * Theme.outline

    component Fill: Patch { x: Theme.outline; y: x; height: parent.height - 2 * y; radius: 7 }

    Plate { anchors.fill: parent; tone: Theme.groove; lip: 0; radius: 10 }
    Group {
        id: shadow
        name: "Shadow"
        anchors.fill: parent
        Fill { width: fill.width > 0 ? Math.min(bar.room, fill.width + Math.round(0.03 * bar.room)) : 0; color: shadow.node.color }
    }
    Fill { id: fill; width: Math.round(bar.room * bar.node.value); color: Qt.darker(bar.node.color, 1.12) }
    Group {
        id: stripes
        name: "Stripes"
        anchors { fill: parent; margins: Theme.outline; leftMargin: 6; rightMargin: 6 }
        clip: true
        Art { art: "scenery/stripes"; width: 280; height: 30; x: stripes.visible ? bar.beat % 8 * 5 - 40 : 0 }
    }
}
