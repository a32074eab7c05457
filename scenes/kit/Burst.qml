import QtQuick

// A few pictures that fly apart from this point and fade.
Item {
    id: burst
    property string art: "icons/spark"
    property int count: 8
    property real reach: 70
    property real size: 26
    property real progress: 1
    property bool everFired: false

    function fire() {
        everFired = true
        flight.restart()
    }

    visible: progress < 1
    opacity: Math.min(1, 3 * (1 - progress))

    NumberAnimation { id: flight; target: burst; property: "progress"; from: 0; to: 1; duration: 600; easing.type: Easing.OutQuad }

    Repeater {
        model: burst.everFired ? burst.count : 0

        Art {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.count + 0.4
            readonly property real distance: burst.reach * burst.progress * (index % 2 ? 0.7 : 1)

            art: burst.art
            width: burst.size
            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
        }
    }
}
