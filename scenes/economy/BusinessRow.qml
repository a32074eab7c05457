import QtQuick
import kit

// One business: its building, and beside it either its bars and buy button or its price.
Group {
    id: row

    // Counts up, and moves the stripes.
    property int beat
    property color tone: Theme.paper
    property url cashIcon

    height: 118

    component Board: Plate { x: 10; width: parent.width - 20; height: 112; lip: 0 }
    // The strip of street that the building stands on.
    component Street: Patch {
        x: 13; y: 90; width: parent.width - 26; height: 19
        radius: 9
        Rectangle { width: parent.width; height: 10; color: parent.color }
    }

    Group {
        id: open
        name: "Open"
        anchors.fill: parent

        Board { tone: row.tone }
        Street { color: Theme.parchment }
        Pressable { name: "Tap"; sinks: false; x: 10; width: 374; height: 112 }

        Label { name: "Name"; align: Text.AlignLeft; x: 136; y: 5; width: 166; height: 28 }
        Label { name: "Time"; align: Text.AlignRight; size: 14; color: Theme.faint; x: 304; y: 8; width: 76; height: 24 }
        CycleBar { name: "Cycle"; beat: row.beat; x: 134; y: 34; width: 248; height: 36 }
        Art { url: row.cashIcon; visible: !perSecond.visible; x: 142; y: 38; width: 28 }
        Label { name: "Profit"; outlined: true; x: 142; y: 37; width: perSecond.visible ? 108 : 232; height: 30 }
        Rectangle { visible: perSecond.visible; x: 253; y: 42; width: 2; height: 20; color: Theme.paper }
        Label { id: perSecond; name: "PerSecond"; outlined: true; size: Theme.smallText; x: 259; y: 37; width: 117; height: 30 }

        Bar { name: "NextBonus"; fill: Theme.amber; x: 134; y: 77; width: 204; height: 24 }
        Group {
            name: "Bullet"
            x: 134; y: 77; width: 204; height: 24
            onTriggered: shot.restart()

            Plate { anchors.fill: parent; tone: Theme.gold; lip: 0; radius: 10 }
            Art { id: bullet; art: "icons/bullet"; rotation: 90; y: -10 }
            NumberAnimation { id: shot; target: bullet; property: "x"; from: 0; to: 162; duration: 700; easing.type: Easing.OutCubic }
        }
        Label { name: "Levels"; outlined: true; size: Theme.smallText; x: 140; y: 77; width: 192; height: 24 }
        IconButton { name: "Bonuses"; icon: "icons/star"; x: 343; y: 72; width: 39; height: 35 }

        Pressable {
            id: buy
            name: "Buy"
            x: 392; y: 10; width: 128; height: 92
            dims: false

            Plate { anchors.fill: parent; tone: buy.node.interactable ? Theme.go : Theme.off; lip: 9 }
            Patch { visible: buy.node.interactable; x: 7; y: 7; width: 114; height: 30; radius: 7; color: Theme.lightGo }
            Label { name: "Label"; outlined: true; size: 17; x: 9; y: 8; width: 110; height: 28 }
            Label { name: "Price"; outlined: true; size: 23; x: 8; y: 40; width: 112; height: 36 }
        }
    }

    Group {
        name: "Locked"
        anchors.fill: parent

        Board { tone: "#d9ab6c" }
        Street { color: "#c39558" }
        Label { name: "Name"; size: Theme.largeText; x: 140; y: 14; width: 290; height: 36 }
        Label { name: "Price"; size: 23; color: Qt.darker(Theme.alert, 1.5); x: 140; y: 50; width: 290; height: 34 }
        Art { art: "icons/lock"; x: 446; y: 24; width: 54; opacity: 0.8 }
    }

    Pressable {
        id: unlock
        name: "Unlock"
        anchors.fill: parent

        Board { tone: Theme.gold }
        Street { color: Theme.amber }
        Label { name: "Name"; size: Theme.largeText; x: 140; y: 14; width: 244; height: 36 }
        Label { name: "Price"; size: 23; color: Theme.cash; x: 140; y: 50; width: 244; height: 34 }
        Plate { x: 392; y: 10; width: 128; height: 92; tone: Theme.go; lip: 9 }
        Label { name: "Call"; outlined: true; wrap: true; size: 22; x: 400; y: 16; width: 112; height: 70 }
    }

    Item {
        id: building
        x: 18; y: 1; width: 108; height: 108
        opacity: open.visible || unlock.visible ? 1 : 0.5
        transform: Scale { id: squash; origin.x: 54; origin.y: 100; xScale: 2 - yScale }

        Picture { name: "Icon"; anchors.fill: parent }
        Item {
            id: accent
            width: parent.width; height: parent.height
            Picture { name: "Accent"; anchors.fill: parent }
        }
    }

    Group {
        name: "Motion"
        onTriggered: trigger => (trigger === "excite" ? excite : idle).restart()

        SequentialAnimation {
            id: excite
            NumberAnimation { target: squash; property: "yScale"; to: 0.9; duration: 60 }
            NumberAnimation { target: squash; property: "yScale"; to: 1.06; duration: 110; easing.type: Easing.OutQuad }
            NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 200; easing.type: Easing.OutBack }
            ScriptAction { script: idle.restart() }
        }
        SequentialAnimation {
            id: idle
            loops: 2
            NumberAnimation { target: accent; property: "y"; to: -2.5; duration: 240; easing.type: Easing.InOutSine }
            NumberAnimation { target: accent; property: "y"; to: 0; duration: 240; easing.type: Easing.InOutSine }
        }
    }

    Group {
        id: hint
        name: "Open/Hint"
        x: 88; y: 62

        Art {
            art: "icons/hand"
            visible: open.visible && hint.node.params.isActive === true
            width: 42
            y: visible ? [0, -3, -6, -7, -6, -3, 0, 0, 0, 0, 0, 0, 0, 0][row.beat % 14] : 0
        }
    }
}
