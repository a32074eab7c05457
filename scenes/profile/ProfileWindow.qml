import QtQuick
import kit

WindowFrame {
    grows: false

    Row {
        spacing: 4

        ProfileTab { name: "StatsTab"; icon: "icons/stats" }
        ProfileTab { name: "NewsTab"; icon: "icons/news" }
        ProfileTab { name: "SettingsTab"; icon: "icons/settings" }
        ProfileTab { name: "LinksTab"; icon: "icons/social" }
        ProfileTab { name: "FamilyTab"; icon: "icons/family" }
        ProfileTab { name: "GuideTab"; icon: "icons/help" }
    }

    Item {
        anchors { fill: parent; topMargin: 86 }

        StatisticsPage { name: "Stats"; anchors.fill: parent }
        NewsPage { name: "News"; anchors.fill: parent }
        SettingsPage { name: "Settings"; anchors.fill: parent }
        LinksPage { name: "Links"; anchors.fill: parent }
        FamilyPage { name: "Family"; anchors.fill: parent }
        HelpPage { name: "Guide"; anchors.fill: parent }
    }
}
