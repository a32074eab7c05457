import QtQuick

// Anything that can be pressed. What is put inside it gives it its look.
Group {
    id: pressable
    default property alias content: face.data
    readonly property bool pressed: area.pressed && area.containsMouse && node.interactable
    // Whether it gives under the finger, and whether it fades while it is off.
    property bool sinks: true
    property bool dims: true

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    data: [
        MouseArea {
            id: area
            anchors.centerIn: parent
            width: Math.max(pressable.width, Theme.touch)
            height: Math.max(pressable.height, Theme.touch)
            cursorShape: pressable.sinks && pressable.node.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: pressable.press()
            onReleased: pressable.release()
            onCanceled: pressable.release()
            onContainsMouseChanged: if (pressed && !containsMouse) pressable.leave()
            onClicked: pressable.click()
        },
        Item {
            id: face
            width: pressable.width
            height: pressable.height
            scale: pressable.pressed && pressable.sinks ? 1 - Math.min(0.07, 7 / Math.max(width, 1)) : 1
            opacity: pressable.dims && !pressable.node.interactable ? 0.55 : 1
        }
    ]
}
