import QtQuick
import kit

PopUpFrame {
    picture: "icons/account"
    pictureHeight: 84

    component Words: Label { name: "Description"; bold: false; wrap: true; width: parent.width }
    component SignIn: Group {
        property alias icon: symbol.art

        width: parent.width
        height: 78

        Plate { anchors.fill: parent; tone: Theme.parchment; lip: 0; border.width: 2 }
        Art { id: symbol; x: 12; y: 15; width: 48 }
        Label { name: "Name"; size: 19; wrap: true; align: Text.AlignLeft; x: 70; y: 8; width: 196; height: 62 }
        ActionButton {
            name: "Button"
            tone: signedIn.node.active ? Theme.alert : Theme.go
            x: parent.width - width - 10; y: 10; width: 156

            Group { id: signedIn; name: "SignedIn" }
        }
    }
    component FormButtons: Row {
        spacing: Theme.margin

        ActionButton { name: "Back"; tone: Theme.lightWood; width: 160 }
        ActionButton { name: "Submit"; width: 264 }
    }

    Sheet {
        name: "Main"

        Words {}
        SignIn { name: "Orvanel"; icon: "icons/horseshoe" }
        SignIn { name: "Social"; icon: "icons/social" }
        SignIn { name: "GamesService"; icon: "icons/games" }
    }
    Sheet {
        name: "Options"

        Words {}
        ActionButton { name: "Login"; icon: "icons/account"; width: parent.width }
        ActionButton { name: "Register"; icon: "icons/edit"; tone: Theme.sky; width: parent.width }
        ActionButton { name: "Back"; tone: Theme.lightWood; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Sheet {
        name: "Login"

        Words {}
        TextBox { name: "Username"; width: parent.width }
        TextBox { name: "Password"; width: parent.width }
        Pressable {
            name: "Forgot"
            width: parent.width

            Label { name: "Label"; size: 18; color: Qt.darker(Theme.sky, 1.4); anchors.fill: parent }
        }
        FormButtons {}
    }
    Sheet {
        name: "Register"

        Words {}
        TextBox { name: "Email"; width: parent.width }
        TextBox { name: "Password"; width: parent.width }
        CheckBox { name: "Newsletter"; width: parent.width }
        FormButtons {}
    }
    Sheet {
        name: "Forgot"

        Words {}
        TextBox { name: "Email"; width: parent.width }
        FormButtons {}
    }
}
