import QtQuick
import kit

Pressable {
    id: row
    height: 50

    Rectangle { anchors { fill: parent; topMargin: 2; bottomMargin: 2 } radius: 8; color: row.node.color }
    OnlineDot { x: 10; y: 17 }
    Label { name: "Name"; outlined: true; size: 19; align: Text.AlignLeft; x: 34; width: medal.x - x - 4; height: row.height }
    Picture { id: medal; name: "Medal"; x: row.width - 178; y: 6; width: 38 }
    Label { name: "Value"; outlined: true; color: Theme.gold; size: 19; align: Text.AlignRight; x: row.width - 136; width: 122; height: row.height }
}
