import QtQuick

// A value that the player drags.
Group {
    id: slider
    property alias fill: bar.fill

    implicitWidth: 240
    implicitHeight: Theme.touch

    Bar { id: bar; fill: Theme.amber; x: knob.width / 2; width: slider.width - knob.width; anchors.verticalCenter: parent.verticalCenter }
    Plate { id: knob; width: 28; height: 38; radius: 9; x: bar.width * slider.node.value; anchors.verticalCenter: parent.verticalCenter }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => { slider.press(); slider.slide((mouse.x - bar.x) / bar.width) }
        onPositionChanged: mouse => slider.slide((mouse.x - bar.x) / bar.width)
        onReleased: slider.release()
        onClicked: slider.click()
    }
}
