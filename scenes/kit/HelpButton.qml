// A window's question mark.
IconButton {
    name: "Help"
    icon: "icons/help"
    tone: Theme.paper
}
