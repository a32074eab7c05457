import QtQuick
import kit

MenuButton {
    width: 80
    height: 76
    tone: selected.node.active ? Theme.amber : Theme.wood

    Group { id: selected; name: "Selected" }
}
