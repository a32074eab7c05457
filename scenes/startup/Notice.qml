import QtQuick
import kit

// A titled board. From the top: `picture`, its "Description", what is put inside it, and its "Back" if it has one.
Group {
    id: notice
    default property alias content: middle.data
    property alias picture: illustration.art
    readonly property alias innerWidth: column.width

    x: (parent.width - width) / 2
    width: 470
    height: column.y + column.height + 28

    data: [
        Plate { anchors.fill: parent; radius: 18; lip: 8 },
        Column {
            id: column
            x: 24
            y: 54
            width: notice.width - 2 * x
            spacing: 14

            Art { id: illustration; visible: art !== ""; width: parent.width; height: 96 }
            Label { name: "Description"; width: parent.width; wrap: true; bold: false }
            Column { id: middle; width: parent.width; spacing: 12 }
            ActionButton {
                name: "Back"
                optional: true
                icon: "icons/arrow-left"
                tone: Theme.lightWood
                height: 50
                anchors.horizontalCenter: parent.horizontalCenter
            }
        },
        TitleBoard { y: -38; anchors.horizontalCenter: parent.horizontalCenter }
    ]
}
