import QtQuick
import kit

// A trophy, which catches the light now and then.
Pressable {
    id: slot
    height: 100

    Picture { name: "Icon"; anchors.fill: parent }
    Label { name: "Amount"; outlined: true; align: Text.AlignRight; width: 50; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 4 } }
    Art { id: glint; art: "icons/spark"; width: 30; scale: 0 }

    Timer {
        running: slot.visible
        repeat: true
        interval: 1000 + Math.random() * 119000
        onTriggered: {
            glint.x = (slot.width - glint.width) / 2 + Math.random() * 50 - 25
            glint.y = (slot.height - glint.height) / 2 + Math.random() * 50 - 25
            shine.restart()
            interval = 4000 + Math.random() * 119000
        }
    }
    SequentialAnimation {
        id: shine

        NumberAnimation { target: glint; property: "scale"; to: 1; duration: 300 }
        NumberAnimation { target: glint; property: "scale"; to: 0; duration: 500 }
    }
}
