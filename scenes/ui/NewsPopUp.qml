import QtQuick
import kit

PopUpFrame {
    id: frame
    readonly property int layout: layoutNode.node.params.index ?? 0
    readonly property bool pictureBeneath: layout === 1

    noIsCross: true
    header: Item {
        id: above
        visible: !frame.pictureBeneath
        width: frame.innerWidth
        height: 240

        Group { id: layoutNode; name: "Layout" }
        Picture { id: poster; name: "Picture"; anchors.fill: parent; fallback: "scenery/move-west" }
    }

    Art { visible: frame.pictureBeneath; width: frame.innerWidth; height: above.height; url: poster.node.source }
}
