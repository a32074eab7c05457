import QtQuick

// A faint picture at the foot of a list, so that a short list does not leave the window bare.
Art {
    // Between the rows of a long list it would only be clutter.
    required property Item list

    visible: list.contentHeight < y
    art: "characters/wagon"
    width: parent.width - 60
    height: 260
    opacity: 0.3
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
}
