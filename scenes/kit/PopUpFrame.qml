import QtQuick

// A pop-up in the middle of the screen, as tall as its content. From the top: `header`, `picture`, its
// "Description" or "Message", what is put inside it, and its "No" and "Yes".
Item {
    id: frame
    default property alias content: middle.data
    property alias header: top.data
    property alias picture: illustration.art
    property alias pictureHeight: illustration.height
    property alias panelWidth: panel.width
    property alias yesIcon: yes.icon
    property alias yesTone: yes.tone
    property color noTone: Theme.alert
    // Shows "No" as the cross in the corner, which leaves "Yes" alone in the middle.
    property bool noIsCross: false
    // A picture that fills the screen, to hide the windows that wait their turn behind this one.
    property alias backdrop: scenery.art
    // For sizing what is put inside.
    readonly property alias innerWidth: column.width

    data: [
        Fade {},
        Art { id: scenery; visible: art !== ""; anchors.fill: parent; fillMode: Image.PreserveAspectCrop },
        Group {
            id: panel
            name: "Panel"
            passThrough: true
            width: 480
            height: column.y + column.height + 26
            x: Math.round((frame.width - width) / 2)
            y: Math.round((frame.height - height) / 2) + 10

            Plate { anchors.fill: parent; radius: 18; lip: 8 }
            // A tap that hits nothing in the pop-up must not reach the fade.
            MouseArea { anchors.fill: parent }

            Column {
                id: column
                x: 20
                y: title.hasTitle ? 54 : 30
                width: parent.width - 2 * x
                spacing: 14

                Column { id: top; width: parent.width; spacing: parent.spacing }
                Art { id: illustration; visible: art !== ""; width: parent.width; height: 200 }
                // A column gives no room to what has no width.
                Label { name: "Description"; optional: true; width: node.text ? parent.width : 0; wrap: true; bold: false }
                Label { name: "Message"; optional: true; width: parent.width; wrap: true }
                Column { id: middle; width: parent.width; spacing: parent.spacing }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.margin

                    Repeater {
                        model: frame.noIsCross ? 0 : 1

                        ActionButton { name: "No"; optional: true; tone: frame.noTone; width: (column.width - Theme.margin) / 2 }
                    }
                    ActionButton { id: yes; name: "Yes"; optional: true; width: (column.width - Theme.margin) / 2 }
                }
            }
            TitleBoard { id: title; y: -38; anchors.horizontalCenter: parent.horizontalCenter }
            CloseButton { name: frame.noIsCross ? "No" : "Close"; x: parent.width - width + Math.min(14, panel.x - 6); y: -18 }
        }
    ]
}
