import QtQuick

// A box to type in, showing its node's "Placeholder" while it is empty.
Group {
    id: box
    property bool multiline: false
    readonly property Item editor: multiline ? lines : line

    implicitWidth: 360
    implicitHeight: multiline ? 140 : 50

    function report() {
        if (editor.text !== node.text)
            type(editor.text)
    }
    function follow() {
        if (editor.text !== node.text)
            editor.text = node.text
    }
    Connections { target: box.node; function onTextChanged() { box.follow() } }
    Component.onCompleted: follow()
    onVisibleChanged: editor.focus = false

    Plate { anchors.fill: parent; tone: "white"; lip: 0; radius: 8; border.color: box.editor.activeFocus ? Theme.sky : Theme.ink }
    Item {
        anchors { fill: parent; margins: 10 }
        visible: box.editor.length === 0

        Label {
            name: "Placeholder"
            optional: true
            anchors.fill: parent
            size: line.font.pixelSize
            bold: false
            color: Theme.off
            wrap: box.multiline
            mirrors: true
            align: Text.AlignLeft
            valign: box.multiline ? Text.AlignTop : Text.AlignVCenter
        }
    }
    Item {
        anchors { fill: parent; margins: 10 }
        clip: true
        enabled: box.node.interactable

        TextInput {
            id: line
            visible: !box.multiline
            anchors.fill: parent
            font { family: Theme.font; pixelSize: Theme.smallText + 3 }
            color: Theme.ink
            verticalAlignment: Text.AlignVCenter
            echoMode: box.node.password ? TextInput.Password : TextInput.Normal
            maximumLength: box.node.limit
            activeFocusOnTab: true
            onTextEdited: box.report()
        }
        TextEdit {
            id: lines
            visible: box.multiline
            width: parent.width
            height: Math.max(parent.height, implicitHeight)
            y: Math.min(0, parent.height - cursorRectangle.y - cursorRectangle.height)
            font: line.font
            color: Theme.ink
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            activeFocusOnTab: true
            onTextChanged: {
                if (length > box.node.limit)
                    remove(box.node.limit, length)
                if (activeFocus)
                    box.report()
            }
        }
    }
    // Sees the press and lets it through to the editor.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => { box.editor.forceActiveFocus(); box.click(); mouse.accepted = false }
    }
}
