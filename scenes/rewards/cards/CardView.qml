import QtQuick
import kit
import "CardColors.js" as CardColors

// A CardPreview. Give it a width, and all else follows.
Pressable {
    id: card

    // Where a dealt card flies in from, measured from its place, and how many milliseconds the deal waits.
    property point dealtFrom: Qt.point(0, 500)
    property int dealDelay: 0

    // The pictures are drawn for a width of 240.
    readonly property real unit: width / 240
    readonly property var params: animator.node.params
    readonly property bool isTriple: params.Category === 4
    readonly property bool isRare: params.Category !== 1
    property real arrival: 1

    implicitWidth: 240
    implicitHeight: width * 340 / 240

    component Gain: Group {
        id: gain

        property real unit
        property color color: Theme.cash

        Picture { name: "Business"; x: (gain.width - width) / 2; width: 32 * gain.unit }
        Label { name: "Value"; color: gain.color; size: 19 * gain.unit; y: 30 * gain.unit; width: gain.width; height: 24 * gain.unit }
        Label { name: "Caption"; color: Theme.faint; size: 11 * gain.unit; y: 52 * gain.unit; width: gain.width; height: 16 * gain.unit }
    }

    Group {
        id: animator
        name: "Animator"
        onTriggered: trigger => {
            if (trigger === "Dealt") deal.restart()
            if (trigger === "Revealed") sparks.fire()
        }
    }

    SequentialAnimation {
        id: deal
        PropertyAction { target: card; property: "arrival"; value: 0 }
        PauseAnimation { duration: card.dealDelay + 90 * Math.min(card.params.Place ?? 0, 8) }
        NumberAnimation { target: card; property: "arrival"; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
    }

    Item {
        x: card.dealtFrom.x * (1 - card.arrival)
        y: card.dealtFrom.y * (1 - card.arrival)
        width: card.width
        height: card.height
        scale: 0.4 + 0.6 * card.arrival
        rotation: -25 * (1 - card.arrival)
        opacity: Math.min(1, 4 * card.arrival)

        Group {
            name: "Flip"
            anchors.fill: parent

            Picture { name: "Back"; anchors.fill: parent }
            Picture {
                name: "Front"
                anchors.fill: parent

                Picture { name: "Picture"; x: 20 * card.unit; y: 58 * card.unit; width: 200 * card.unit; height: 160 * card.unit }
                Label {
                    name: "Title"
                    size: 19 * card.unit
                    wrap: true
                    x: 20 * card.unit; y: 15 * card.unit; width: 200 * card.unit; height: 38 * card.unit
                }
                Plate {
                    tone: CardColors.of(card.params.Category)
                    lip: 0
                    radius: height / 2
                    border.width: 2 * card.unit
                    x: 164 * card.unit; y: 188 * card.unit; width: 64 * card.unit; height: 30 * card.unit

                    Art { art: "icons/star"; x: 4 * card.unit; y: x; width: 22 * card.unit }
                    Label { name: "Level"; outlined: true; size: 20 * card.unit; x: 26 * card.unit; width: 32 * card.unit; height: parent.height }
                }

                // A triple card's three effects stand side by side. Any other's one has the panel to itself.
                Group {
                    id: boost
                    name: "Boost"
                    x: 18 * card.unit; y: 228 * card.unit; width: (card.isTriple ? 66 : 204) * card.unit

                    readonly property real textX: card.isTriple ? 0 : 76 * card.unit

                    Picture { name: "Business"; x: (card.isTriple ? 17 : 14) * card.unit; y: card.isTriple ? 0 : 4 * card.unit; width: (card.isTriple ? 32 : 62) * card.unit }
                    Label {
                        name: "Value"
                        color: Theme.cash
                        size: (card.isTriple ? 19 : 36) * card.unit
                        x: boost.textX; y: (card.isTriple ? 30 : 0) * card.unit; width: boost.width - x; height: (card.isTriple ? 24 : 48) * card.unit
                    }
                    Label {
                        name: "Caption"
                        color: Theme.faint
                        size: (card.isTriple ? 11 : 16) * card.unit
                        x: boost.textX; y: (card.isTriple ? 52 : 44) * card.unit; width: boost.width - x; height: (card.isTriple ? 16 : 22) * card.unit
                    }
                }
                Gain { name: "SecondBoost"; unit: card.unit; x: 87 * unit; y: 228 * unit; width: 66 * unit }
                Gain { name: "Discount"; color: Theme.alert; unit: card.unit; x: 156 * unit; y: 228 * unit; width: 66 * unit }

                // The ten areas, lit where the card counts.
                Art { art: "icons/map"; x: 24 * card.unit; y: 300 * card.unit; width: 21 * card.unit }
                Repeater {
                    model: 10
                    Rectangle {
                        required property int index

                        x: (51 + 16.5 * index) * card.unit; y: 304 * card.unit; width: 13 * card.unit; height: width
                        radius: width / 2
                        color: card.params.Areas & (1 << index) ? Theme.go : Theme.parchment
                        border { color: Theme.faint; width: 1.5 * card.unit }
                    }
                }
            }
            Group {
                name: "Dim"
                anchors.fill: parent
                Patch { anchors.fill: parent; radius: 18 * card.unit; color: Theme.ink; opacity: 0.35 }
            }
        }
    }

    Burst {
        id: sparks
        x: card.width / 2
        y: card.height / 2
        art: card.isRare ? "icons/star" : "icons/spark"
        count: card.isRare ? 14 : 8
        reach: (card.isRare ? 290 : 210) * card.unit
        size: (card.isRare ? 52 : 34) * card.unit
    }
}
