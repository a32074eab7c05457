import QtQuick

// The wooden sign that carries a window's "Title". An event's own sign replaces the plain wood.
Item {
    readonly property bool hasTitle: title.node.active

    width: 400
    height: 80

    Group { id: eventSign; name: "/EventScene/TitleBoard"; optional: true }
    Art { visible: title.node.active; url: eventSign.node.source.toString() || "image://art/scenery/title-board"; anchors.fill: parent }
    Label {
        id: title
        name: "Title"
        optional: true
        outlined: true
        wrap: true
        size: Theme.largeText
        anchors { fill: parent; leftMargin: 52; rightMargin: 52; topMargin: 15; bottomMargin: 15 }
    }
}
