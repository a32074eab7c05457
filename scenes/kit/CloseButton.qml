// The cross in a window's corner.
IconButton {
    name: "Close"
    icon: "icons/close"
    tone: Theme.alert
}
