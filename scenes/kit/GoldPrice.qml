import QtQuick

// A sum of gold in the middle of its box, with an ingot just before it.
Item {
    id: price
    property alias name: amount.name
    property alias size: amount.size
    property real ingotSize: 30

    Art {
        art: "icons/gold"
        width: price.ingotSize
        x: Math.round((amount.width - amount.contentWidth) / 2)
        anchors.verticalCenter: parent.verticalCenter
    }
    Label { id: amount; name: "Cost"; outlined: true; anchors { fill: parent; leftMargin: price.ingotSize ? price.ingotSize + 6 : 0 } }
}
