import QtQuick
import kit

// One day of the calendar. A day that has been collected wears a stamp.
Pressable {
    id: frame
    readonly property var day: animator.node.params

    width: 68
    height: 94

    Group { id: animator; name: "Animator"; onTriggered: burst.fire() }
    Plate {
        anchors.fill: parent
        radius: 9
        lip: 4
        tone: frame.day.isHighlighted ? Theme.gold : frame.day.disabled ? Theme.paper : Theme.sand
        border { color: frame.day.isSpecial ? Theme.alert : Theme.ink; width: frame.day.isSpecial ? 4 : Theme.outline }
    }
    Label { name: "Day"; size: Theme.smallText; align: Text.AlignLeft; x: 9; y: 5; width: 30; height: 22 }
    Picture { name: "Level"; x: 42; y: 7; width: 19 }
    Picture { name: "Icon"; x: 7; y: 29; width: 54 }
    Art { art: "daily/stamp"; visible: frame.day.disabled === false; x: 26; y: 50; width: 42 }
    Group { name: "Star"; x: -5; y: 68; width: 28; height: width; Art { art: "icons/star"; anchors.fill: parent } }
    Burst { id: burst; anchors.centerIn: parent }
}
