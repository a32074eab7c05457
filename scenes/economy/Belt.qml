import QtQuick
import kit

// The cartridge belt: a bullet for each business that is ready for the next mass bonus.
Pressable {
    implicitWidth: 258
    implicitHeight: 44

    Plate { anchors.fill: parent; tone: Theme.darkWood; lip: 4 }
    Items {
        name: "Bullets"
        x: 11; y: 7
        columns: 10
        spacing: 3
        delegate: Group {
            id: loop
            width: 15; height: 27
            onTriggered: loading.restart()

            Patch { anchors.fill: parent; radius: 7; color: Theme.ink }
            Art { id: bullet; art: "icons/bullet"; visible: loop.node.params.loaded === true; width: 35; x: -10; y: -4 }
            NumberAnimation { id: loading; target: bullet; property: "y"; from: -40; to: -4; duration: 350; easing.type: Easing.OutBounce }
        }
    }
    Label { name: "Counter"; outlined: true; size: 18; x: 192; y: 3; width: 58; height: 34 }
    Group {
        name: "Explosion"
        x: 100; y: 20
        onTriggered: burst.fire()
        Burst { id: burst; count: 10; reach: 120; size: 34 }
    }
}
