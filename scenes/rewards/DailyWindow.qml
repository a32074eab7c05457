import QtQuick
import kit

WindowFrame {
    grows: false

    Column {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Plate {
            width: parent.width
            height: 104
            tone: Theme.wood

            Picture { name: "StreakIcon"; x: 12; y: 11; width: 76 }
            Label { name: "Streak"; mirrors: true; outlined: true; align: Text.AlignLeft; x: 98; y: 10; width: 280; height: 30 }
            Label { name: "StreakInfo"; outlined: true; size: Theme.smallText; wrap: true; align: Text.AlignLeft; x: 98; y: 42; width: 280; height: 46 }
            Art { art: "icons/profit"; x: 420; y: 10; width: 38 }
            Label { name: "StreakBonus"; outlined: true; color: Theme.gold; size: Theme.largeText; x: 388; y: 52; width: 102; height: 34 }
        }
        Items { name: "Days"; width: parent.width; columns: 7; spacing: 4; delegate: DailyFrame {} }
        Plate {
            width: parent.width
            height: 150

            Picture { name: "RewardIcon"; x: 14; y: 14; width: 116 }
            Label { name: "RewardLevel"; size: Theme.smallText; color: Theme.faint; x: 138; y: 10; width: 250; height: 24 }
            Label { name: "Reward"; size: Theme.largeText; wrap: true; x: 138; y: 34; width: 250; height: 100 }
            Art { art: "icons/gold"; x: 412; y: 26; width: 58 }
            Label { name: "FreeGold"; size: Theme.largeText; x: 396; y: 84; width: 90; height: 34 }
        }
        Item {
            width: parent.width
            height: 68

            ActionButton { name: "Collect"; size: Theme.largeText; width: 320; height: 68; anchors.centerIn: parent }
            ActionButton { name: "CollectAgain"; size: Theme.largeText; icon: "icons/advert"; tone: Theme.sky; width: 320; height: 68; anchors.centerIn: parent }
        }
        Item {
            width: parent.width
            height: 54

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                layoutDirection: timerLabel.node.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Label { id: timerLabel; name: "TimerLabel"; bold: false; height: 28 }
                Label { name: "Timer"; width: 92; height: 28 }
            }
            Label { name: "Offline"; size: Theme.smallText; color: Theme.alert; y: 30; width: parent.width; height: 24 }
        }
    }
}
