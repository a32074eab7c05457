import QtQuick
import kit

TitleScreen {
    id: screen

    component Page: Notice {
        y: Math.round(Math.min(parent.height - height - 12, (parent.signBottom + parent.height - height) / 2))
    }
    component Choice: ActionButton { width: parent.width; height: 64 }

    Page {
        name: "Start"

        Choice { name: "Guest"; icon: "icons/go-west"; height: 80; size: Theme.largeText + 3 }
        Choice { name: "Returning"; icon: "icons/save"; tone: Theme.sky }
        Choice { name: "Language"; icon: "icons/language"; tone: Theme.lightWood }
    }
    Page {
        name: "Language"

        Slot { name: "List"; width: parent.width }
    }
    Page {
        name: "SignIn"

        Choice { name: "Account"; icon: "icons/account" }
        Choice { name: "Social"; icon: "icons/social"; tone: Theme.sky }
    }
    Page {
        name: "Account"

        TextBox { name: "Username"; width: parent.width }
        TextBox { name: "Password"; width: parent.width }
        Choice { name: "Submit" }
        Choice { name: "Forgot"; tone: Theme.sky; height: 50; size: Theme.smallText + 2 }
    }
    Page { name: "AccountFailed"; picture: "icons/warning" }
    Page {
        name: "Forgot"

        TextBox { name: "Email"; width: parent.width }
        Choice { name: "Submit"; icon: "icons/mail" }
    }
    Page { name: "ForgotAnswer"; picture: "icons/mail" }
    Page { name: "SocialSuccess"; picture: "icons/check" }
    Page {
        name: "SocialAlready"
        picture: "icons/social"

        Choice { name: "Continue" }
    }
    Page { name: "SocialFailed"; picture: "icons/warning" }
}
