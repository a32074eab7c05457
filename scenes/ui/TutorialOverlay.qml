import QtQuick
import kit

// One step of a lesson: a shade with a hole in it, an arrow, and Old Amos with his bubble.
Item {
    id: overlay

    function boxOf(frame) {
        const p = frame.node.params
        return Qt.rect(Math.round(p.x ?? 0), Math.round(p.y ?? 0), Math.round(p.width ?? 0), Math.round(p.height ?? 0))
    }

    readonly property rect hole: boxOf(container)
    readonly property rect clickBox: boxOf(clickFrame)
    readonly property real holeRadius: container.node.params.round ? hole.width / 2 : Math.min(Theme.radius + 2, hole.height / 2)

    component Shade: Rectangle { color: Theme.shade }

    Group { id: container; name: "Container" }
    Group { id: clickFrame; name: "ClickFrame" }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    Pressable { name: "Background"; anchors.fill: parent; sinks: false }

    Shade { width: overlay.width; height: hole.y }
    Shade { y: hole.y + hole.height; width: overlay.width; height: overlay.height - y }
    Shade { y: hole.y; width: hole.x; height: hole.height }
    Shade { x: hole.x + hole.width; y: hole.y; width: overlay.width - x; height: hole.height }

    // The shade in the hole's corners is the inside of a thick, rounded border.
    Item {
        x: hole.x; y: hole.y; width: hole.width; height: hole.height
        visible: width > 0
        clip: true
        Rectangle {
            anchors { fill: parent; margins: -border.width }
            color: "transparent"
            radius: holeRadius + border.width
            border { color: Theme.shade; width: Math.ceil(holeRadius / 2) + 1 }
        }
    }
    Rectangle {
        x: hole.x - 2; y: hole.y - 2; width: hole.width + 4; height: hole.height + 4
        visible: hole.width > 0
        color: "transparent"
        radius: holeRadius + 2
        border { color: Theme.gold; width: 4 }
    }

    Pressable { name: "ClickTarget"; x: clickBox.x; y: clickBox.y; width: clickBox.width; height: clickBox.height }

    Group {
        id: arrow
        name: "Arrow"
        // Down, right, up or left.
        readonly property int direction: node.params.direction ?? 0
        width: 60; height: 60
        x: hole.x + (hole.width - width) / 2 + [0, -1, 0, 1][direction] * ((hole.width + width) / 2 + 4)
        y: hole.y + (hole.height - height) / 2 + [-1, 0, 1, 0][direction] * ((hole.height + height) / 2 + 4)
        Item {
            anchors.fill: parent
            rotation: -90 * arrow.direction
            Art {
                art: "icons/arrow-down"
                width: arrow.width
                SequentialAnimation on y {
                    running: arrow.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: -12; duration: 400; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 0; duration: 400; easing.type: Easing.InQuad }
                }
            }
        }
    }

    Group { id: tutorFrame; name: "TutorFrame" }

    // He stands at the foot of the screen, or above the hole where he would hide it.
    Item {
        id: speaker
        readonly property bool onLeft: tutorFrame.node.params.facingRight ?? false
        readonly property real foot: overlay.height - height - Theme.gap
        readonly property real holeMiddle: hole.y + hole.height / 2
        // The hole's size changes as it opens, so he goes by its middle and by the target.
        readonly property real clearance: clickBox.height * 0.55 + 76
        y: hole.width > 0 && holeMiddle + clearance > foot ? Math.max(0, Math.round(holeMiddle - clearance - height)) : foot
        width: overlay.width
        height: 270

        Group {
            id: tutor
            name: "Tutor/Animator"
            x: speaker.onLeft ? 0 : speaker.width - width
            width: 180; height: 270
            Item {
                anchors.fill: parent
                transform: Scale { origin.x: tutor.width / 2; xScale: speaker.onLeft ? -1 : 1 }
                Art { art: "characters/tutor-body"; width: tutor.width; height: tutor.height }
                Art {
                    art: "characters/tutor-arm"
                    width: tutor.width; height: tutor.height
                    transform: Rotation {
                        origin { x: tutor.width * 82 / 200; y: tutor.height * 143 / 300 }
                        SequentialAnimation on angle {
                            running: tutor.visible && (tutor.node.params.tutoring ?? false)
                            loops: Animation.Infinite
                            alwaysRunToEnd: true
                            NumberAnimation { to: 12; duration: 200; easing.type: Easing.OutSine }
                            NumberAnimation { to: -12; duration: 400; easing.type: Easing.InOutSine }
                            NumberAnimation { to: 0; duration: 200; easing.type: Easing.InSine }
                        }
                    }
                }
            }
        }

        Plate {
            id: bubble
            x: speaker.onLeft ? speaker.width - width - 12 : 12
            y: 22; width: 344; height: 184
            radius: 20

            // The tail: a square on its corner, half of it hidden under a patch of paper.
            Rectangle {
                x: (speaker.onLeft ? 1.5 : bubble.width - 1.5) - width / 2
                y: 50; width: 22; height: 22
                rotation: 45
                antialiasing: true
                color: Theme.paper
                border { color: Theme.ink; width: Theme.outline }
            }
            Rectangle { x: speaker.onLeft ? 3 : bubble.width - width - 3; y: 42; width: 18; height: 38; color: Theme.paper }

            Plate {
                x: speaker.onLeft ? 18 : bubble.width - width - 18
                y: -18; width: 150; height: 36
                tone: Theme.wood; lip: 3
                Label { name: "Name"; outlined: true; size: 17; anchors { fill: parent; margins: 4; bottomMargin: 6 } }
            }
            Label {
                name: "Text"
                wrap: true; size: 21
                anchors { fill: parent; margins: 18; topMargin: 22; bottomMargin: hint.visible ? 34 : 18 }
            }
            Label {
                id: hint
                name: "Continue"
                size: 14; color: Theme.faint
                x: 18; y: bubble.height - 34; width: bubble.width - 36; height: 22
            }
        }

        ActionButton {
            name: "Skip"
            tone: Theme.wood; size: 17
            x: speaker.onLeft ? bubble.x + bubble.width - width : bubble.x
            y: bubble.y + bubble.height + 10; width: 130; height: 46
        }
    }
}
