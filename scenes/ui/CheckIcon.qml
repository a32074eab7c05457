import QtQuick
import kit

Group {
    readonly property int clicks: node.params.clicks ?? 0
    onClicksChanged: popIn.restart()

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Art { id: tick; art: "icons/check" }
    NumberAnimation { id: popIn; target: tick; property: "scale"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
}
