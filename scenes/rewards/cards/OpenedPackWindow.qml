import QtQuick
import kit

// The pack drops onto the table, rattles and bursts, and its cards fly out of it.
FeltFrame {
    Hint { y: 8 }
    CardHand { id: hand; name: "Cards"; x: (parent.width - width) / 2; y: 76; dealDelay: 620 }
    Group { name: "Animator"; onTriggered: opening.restart() }

    Item {
        id: pack
        anchors.centerIn: hand
        width: 240
        height: 280
        opacity: 0

        Picture { name: "Wrapper"; anchors.fill: parent }
    }
    Burst { id: shreds; anchors.centerIn: hand; art: "icons/spark"; count: 14; reach: 260; size: 48 }

    SequentialAnimation {
        id: opening

        PropertyAction { target: pack; property: "opacity"; value: 1 }
        NumberAnimation { target: pack; property: "scale"; from: 0.3; to: 1; duration: 220; easing.type: Easing.OutBack }
        SequentialAnimation {
            loops: 3
            NumberAnimation { target: pack; property: "rotation"; to: 7; duration: 55 }
            NumberAnimation { target: pack; property: "rotation"; to: -7; duration: 55 }
        }
        ScriptAction { script: shreds.fire() }
        ParallelAnimation {
            NumberAnimation { target: pack; property: "scale"; to: 1.6; duration: 180 }
            NumberAnimation { target: pack; property: "opacity"; to: 0; duration: 180 }
            NumberAnimation { target: pack; property: "rotation"; to: 0; duration: 180 }
        }
    }
}
