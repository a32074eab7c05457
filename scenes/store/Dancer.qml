import QtQuick
import kit

// The dancer's corner of the town screen.
Item {
    id: stage
    readonly property bool shown: animator.node.params.isShown === true
    property bool kicking: false
    property bool mirrored: false

    implicitWidth: 110
    implicitHeight: 88

    Group {
        id: animator
        name: "Animator"
        onTriggered: name => { stage.mirrored = name === "idle_b"; kick.restart() }
    }
    SequentialAnimation {
        id: kick
        loops: 3
        PropertyAction { target: stage; property: "kicking"; value: true }
        PauseAnimation { duration: 280 }
        PropertyAction { target: stage; property: "kicking"; value: false }
        PauseAnimation { duration: 220 }
    }

    Pressable {
        name: "Open"
        anchors.fill: parent
        dims: false

        Item {
            x: stage.shown ? 0 : 130
            width: stage.width; height: stage.height
            Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.InOutBack } }

            Item {
                anchors.fill: parent
                opacity: stage.kicking ? 0 : 1
                Picture { name: "Girl"; x: 0; y: -6; width: 72; height: 96 }
            }
            Item {
                anchors.fill: parent
                opacity: stage.kicking ? 1 : 0
                Picture { name: "GirlKicking"; mirror: stage.mirrored; x: 0; y: -6; width: 72; height: 96 }
            }
            Plate {
                visible: next.node.active
                x: 64; y: 4; width: 44; height: 52
                tone: Theme.sky; lip: 4; radius: 10

                Art { art: "icons/advert"; x: 10; y: 3; width: 24 }
                Label { id: next; name: "Next"; outlined: true; size: 18; y: 24; width: 44; height: 22 }
            }
        }
    }

    Pressable {
        name: "Rain"
        x: 24; width: 62; height: 60
        dims: false

        Plate { anchors.fill: parent }
        Art { art: "shop/booster-MakeItRain"; x: 6; y: 3; width: 50 }
    }

    Group {
        name: "Frame"
        y: stage.height - height
        width: stage.width; height: 24

        Bar { name: "Bar"; anchors.fill: parent; fill: Theme.alert }
        Label { name: "Multiplier"; outlined: true; color: Theme.gold; size: Theme.smallText; x: 5; width: 28; height: 24 }
        Label { name: "Time"; outlined: true; size: Theme.tinyText + 1; x: 33; width: 72; height: 24 }
    }
}
