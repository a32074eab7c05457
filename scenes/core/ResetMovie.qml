import QtQuick
import Dustvale
import kit

Item {
    Fade {}
    Rectangle { anchors.fill: parent; color: Theme.ink }
    Group {
        id: video
        name: "Video"
        anchors.fill: parent

        VideoSurface { anchors.fill: parent; movie: video.node.text }
    }
    Label { name: "Hint"; outlined: true; size: Theme.smallText; width: parent.width; y: parent.height - 46 }
}
