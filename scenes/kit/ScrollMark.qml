import QtQuick

// Shows how far a Flickable is scrolled, when there is more than it can show.
Patch {
    required property Flickable view

    visible: view.visibleArea.heightRatio < 0.999
    x: view.width - width
    y: (view.height - height) * Math.min(1, view.visibleArea.yPosition / Math.max(0.001, 1 - view.visibleArea.heightRatio))
    width: 4
    height: Math.max(30, view.height * view.visibleArea.heightRatio)
    radius: 2
    color: Theme.ink
    opacity: view.moving ? 0.6 : 0.3
}
