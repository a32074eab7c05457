import QtQuick

// A tab, lit while its node's "Selected" is active.
ActionButton {
    implicitWidth: 150
    implicitHeight: 52
    size: Theme.smallText + 2
    tone: selected.node.active ? Theme.amber : Theme.wood

    Group { id: selected; name: "Selected" }
}
