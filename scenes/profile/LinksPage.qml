import QtQuick
import kit

Group {
    id: page

    component Link: ActionButton { width: 246; height: 72; size: 19; tone: Theme.sky }

    Column {
        width: page.width
        spacing: 14

        Art { art: "scenery/move-west"; width: parent.width; height: page.height - 520 }
        Label { name: "Description"; wrap: true; x: 20; width: parent.width - 40; height: 70 }
        Grid {
            columns: 2
            spacing: Theme.gap

            Link { name: "GamePage"; icon: "icons/social" }
            Link { name: "MakerPage"; icon: "icons/horseshoe" }
            Link { name: "Messages"; icon: "icons/mail" }
            Link { name: "Photos"; icon: "icons/eye" }
            Link { name: "Chat"; icon: "icons/family" }
            Link { name: "Company"; icon: "icons/link" }
            Link { name: "AndroidStore"; icon: "icons/device"; tone: Theme.go }
            Link { name: "IosStore"; icon: "icons/device"; tone: Theme.go }
        }
        Link { name: "Achievements"; icon: "icons/games"; tone: Theme.amber; width: parent.width }
    }
}
