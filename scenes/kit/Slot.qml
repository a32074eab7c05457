import QtQuick

// Shows a node by the layout that the node itself names. It takes that layout's size unless given one.
Group {
    id: slot
    optional: true
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    // The view is made when the node is first active, and kept from then on.
    property bool wanted: false
    readonly property bool showing: node.active
    onShowingChanged: wanted = true

    Loader {
        id: loader
        anchors.fill: parent
        source: slot.wanted && slot.node.layout ? Qt.resolvedUrl("../" + slot.node.layout + ".qml") : ""
    }
}
