import QtQuick
import kit

PopUpFrame {
    component Question: Sheet {
        Art { art: "icons/warning"; width: parent.width; height: 100 }
        Label { name: "Heading"; size: Theme.largeText; color: Theme.alert; width: parent.width }
        Label { name: "Question"; bold: false; wrap: true; width: parent.width }
        Row {
            spacing: Theme.margin

            ActionButton { name: "Cancel"; tone: Theme.lightWood; width: 212 }
            ActionButton { name: "Confirm"; tone: Theme.alert; icon: "icons/trash"; width: 212 }
        }
    }

    Sheet {
        name: "Main"

        CheckBox { name: "PersonalizedAds"; width: parent.width }
        CheckBox { name: "KeepCountry"; width: parent.width }
        CheckBox { name: "Newsletter"; width: parent.width }
        Row {
            spacing: Theme.margin

            ActionButton { name: "TermsOfService"; tone: Theme.sky; size: 18; width: 212 }
            ActionButton { name: "PrivacyPolicy"; tone: Theme.sky; size: 18; width: 212 }
        }
        ActionButton { name: "UserData"; icon: "icons/download"; tone: Theme.sky; width: parent.width }
        Rectangle { width: parent.width; height: 2; color: Theme.sand }
        ActionButton { name: "RestartTown"; icon: "icons/restart"; tone: Theme.amber; width: parent.width }
        ActionButton { name: "EraseEvent"; icon: "icons/flag"; tone: Theme.alert; width: parent.width }
        ActionButton { name: "Erase"; icon: "icons/trash"; tone: Theme.alert; width: parent.width }
        ActionButton { name: "Delete"; icon: "icons/warning"; tone: Theme.alert; width: parent.width }
    }
    Question { name: "DeleteAccount" }
    Question { name: "EraseProgress" }
    Question { name: "EraseEvent" }
}
