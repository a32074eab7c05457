import QtQuick
import kit

Item {
    id: piano
    readonly property bool playing: mood.node.params.bonus_active === true
    readonly property bool closed: mood.node.params.isClosed === true

    implicitWidth: 110
    implicitHeight: 88

    Group { id: mood; name: "Animator"; onTriggered: poke.restart() }
    Pressable {
        name: "Play"
        anchors.fill: parent

        Item {
            id: body
            width: 84
            height: width
            x: (piano.width - width) / 2
            y: -10
            transformOrigin: Item.Bottom
            opacity: piano.closed ? 0.7 : 1

            Picture { name: "Picture"; anchors.fill: parent }
        }
    }
    Bar { id: bar; name: "Bar"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 0 } }
    Label { name: "Countdown"; outlined: true; size: Theme.tinyText; anchors { fill: bar; leftMargin: 6; rightMargin: 6 } }

    SequentialAnimation {
        running: piano.playing && piano.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true

        RotationAnimation { target: body; to: 4; duration: 140 }
        RotationAnimation { target: body; to: -4; duration: 280 }
        RotationAnimation { target: body; to: 0; duration: 140 }
    }
    NumberAnimation { id: poke; target: body; property: "scale"; from: 0.88; to: 1; duration: 180; easing.type: Easing.OutBack }
}
