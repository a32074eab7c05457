pragma Singleton
import QtQuick

// Every colour, font and size of the game.
QtObject {
    readonly property color ink: "#3b2314"
    readonly property color paper: "#fff4d6"
    readonly property color parchment: "#f3dfae"
    readonly property color sand: "#e7b672"
    readonly property color wood: "#8c5a2b"
    readonly property color lightWood: "#b5793f"
    readonly property color darkWood: "#6a4322"
    readonly property color groove: "#59371f"
    readonly property color go: "#58a83a"
    readonly property color lightGo: "#7cc24f"
    readonly property color cash: "#2d6a27"
    readonly property color alert: "#d1462f"
    readonly property color gold: "#ffd451"
    readonly property color amber: "#dc961e"
    readonly property color sky: "#4a9fc4"
    readonly property color faint: "#7d5a38"
    readonly property color off: "#a39380"
    readonly property color shade: "#b0201208"

    readonly property string font: "Roboto Slab"
    readonly property int tinyText: 13
    readonly property int smallText: 16
    readonly property int text: 20
    readonly property int largeText: 25
    readonly property int hugeText: 40

    readonly property int outline: 3
    readonly property int radius: 12
    readonly property int gap: 8
    readonly property int margin: 16
    // The least size of anything that can be pressed.
    readonly property int touch: 44

    // The window's points, and its pixels, to a unit. They let things be drawn sharp at any size.
    property real zoom: 1
    property real pixelScale: 1
}
