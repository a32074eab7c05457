import QtQuick
import kit

// The screen that the game is played on. Each Slot is a piece that another component owns.
Item {
    id: town

    // An event's own colours and sign, which are unset in the main game.
    Group { id: eventRow; name: "/EventScene/Row" }
    Group { id: eventPanel; name: "/EventScene/Panel" }
    Group { name: "/EventScene/TitleBoard" }

    Group { id: coin; name: "/Cash/Icon" }

    Slot { name: "/Background"; anchors.fill: parent }
    Slot { name: "/Skin"; width: town.width }

    Pressable {
        name: "Place"
        x: 10; y: 8; width: 230; height: 48
        Plate { anchors.fill: parent; tone: Theme.wood }
        Art { art: "icons/map"; x: 9; y: 5; width: 33 }
        Label { name: "Label"; outlined: true; size: 18; x: 46; y: 3; width: 174; height: 36 }
    }
    Slot { name: "/EventScene/Screen/Place"; x: 10; y: 8; z: 1 }
    Slot { name: "/Wallet"; x: town.width - width - 10; y: 8 }

    Slot { name: "/Piano"; x: 6; y: 62; width: 110; height: 88 }
    Slot { name: "/Cash"; x: 124; y: 62; width: 292; height: 88 }
    Slot { name: "/Dancer/Stage"; x: 424; y: 62; width: 110; height: 88 }
    Slot { name: "/EventScene/Screen/Host"; x: 424; y: 62 }

    Belt { name: "/Businesses/Belt"; x: 10; y: 156 }
    IconButton { name: "Stats"; icon: "icons/stats"; tone: Theme.wood; x: 274; y: 156; width: 48; height: 44 }
    StripButton { name: "/Game/Cloud/SaveButton"; icon: "icons/save"; tone: Theme.wood; x: 327; y: 156; width: 48; height: 44 }
    ActionButton { name: "/Businesses/BuySet"; tone: Theme.alert; size: 19; x: 380; y: 156; width: 150; height: 44 }

    // The strip of small buttons.
    Row {
        x: 10; y: 206
        spacing: 6

        Slot { name: "/Daily/Button" }
        Slot { name: "/Deeds" }
        Slot { name: "/Ranks/Open" }
        Slot { name: "/FreePack" }
        Slot { name: "/MysteryButton" }
        Slot { name: "/Starter/Badge" }
        Slot { name: "/Discount/Badge" }
        Slot { name: "/EventScene/Screen/Trophies" }
        Slot { name: "/Event/Badge/Open" }
    }
    Slot { name: "/EventScene/Screen/Rival"; x: town.width - width - 6; y: 204 }

    LongList {
        name: "/Businesses/Rows"
        anchors { fill: parent; topMargin: 266; bottomMargin: bottomBar.height }
        spacing: 0
        delegate: BusinessRow {
            width: ListView.view.width
            beat: metronome.beat
            tone: eventRow.node.hasColor ? eventRow.node.color : Theme.paper
            cashIcon: coin.node.source
        }
    }

    // All the rows' stripes step together, so that they cost a dozen frames a second and not sixty.
    Timer { id: metronome; property int beat; interval: 80; repeat: true; running: town.visible; onTriggered: ++beat }

    Rectangle {
        id: bottomBar
        y: town.height - height
        width: town.width; height: 98
        color: eventPanel.node.hasColor ? eventPanel.node.color : Theme.darkWood

        Rectangle { width: parent.width; height: 4; color: Theme.ink }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 11
            spacing: 6

            Slot { name: "/Upgrades/Open" }
            Slot { name: "/Outlaws/Open" }
            Slot { name: "/Pioneers/Open" }
            Slot { name: "/Cards/Open" }
            Slot { name: "/EventScene/Screen/OpenMap" }
            Slot { name: "/EventScene/Screen/Reset/Open" }
            Slot { name: "/Profile/Open" }
        }
    }

    Slot { name: "/Sack"; anchors.fill: parent }
}
