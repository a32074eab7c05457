import QtQuick

// A faint picture at the foot of a list, so that a short list does not leave the window bare.
Art {
    width: parent.width - 60
    height: 260
    opacity: 0.3
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
}
