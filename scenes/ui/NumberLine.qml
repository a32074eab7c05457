import QtQuick
import kit

// One wheel of the cash plate. The digits of its "Strip" stand 100 units apart.
Group {
    id: wheel
    width: 31
    height: 58

    Rectangle { anchors.fill: parent; radius: 5; color: "white"; border { color: Theme.sand; width: 2 } }
    // Squeezed to half, and each digit stretched back, so that a rolling wheel never shows a blank.
    Item {
        y: 2
        width: wheel.width
        height: 2 * (wheel.height - 2 * y)
        transform: Scale { yScale: 0.5 }
        clip: true

        Group {
            id: strip
            name: "Strip"
            readonly property string digits: node.text.replace(/[\u202c\u202d]/g, "")

            Repeater {
                model: 10

                Text {
                    required property int index

                    y: 100 * index - 4
                    transform: Scale { yScale: 2 }
                    width: wheel.width
                    height: wheel.height
                    text: strip.digits.charAt(index)
                    color: Theme.cash
                    font { family: strip.node.font || Theme.font; bold: true; pixelSize: Theme.hugeText }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
