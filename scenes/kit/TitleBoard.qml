import QtQuick

// The wooden sign that carries a window's "Title". Its "TitleBoard" picture, if it has one, replaces the plain wood.
Item {
    readonly property bool hasTitle: title.node.active

    width: 400
    height: 80

    Art { visible: title.node.active && !board.node.active; art: "scenery/title-board"; anchors.fill: parent }
    Picture { id: board; name: "TitleBoard"; optional: true; fallback: "scenery/title-board"; anchors.fill: parent }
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
