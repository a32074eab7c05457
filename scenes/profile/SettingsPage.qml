import QtQuick
import kit

Group {
    id: page

    component Volume: Item {
        id: volume
        property string what
        property alias icon: picture.art

        width: parent.width
        height: 58

        Art { id: picture; x: 14; y: 8; width: 42 }
        Label { name: volume.what + "Label"; align: Text.AlignLeft; x: 66; width: 116; height: volume.height }
        SliderBar { name: volume.what; x: 190; y: 7; width: volume.width - x - 16 }
    }
    component Choice: ActionButton { width: 246; height: 78; size: 19; tone: Theme.lightWood }

    Column {
        width: page.width
        spacing: 12

        Plate {
            width: parent.width; height: 92

            Art { art: "icons/profile"; x: 14; y: 14; width: 58 }
            Label { name: "NameLabel"; size: Theme.smallText; color: Theme.faint; align: Text.AlignLeft; x: 84; y: 11; width: 330; height: 24 }
            Label { name: "Name"; size: 27; align: Text.AlignLeft; x: 84; y: 35; width: 330; height: 40 }
            IconButton { name: "Rename"; icon: "icons/edit"; tone: Theme.sky; x: parent.width - 72; y: 15; width: 58; height: 58 }
        }
        Plate {
            width: parent.width; height: 146

            Volume { what: "Music"; icon: "icons/music"; y: 12 }
            Volume { what: "Effects"; icon: "icons/sound"; y: 70 }
        }
        Grid {
            columns: 2
            spacing: Theme.gap

            Choice { name: "Account"; icon: "icons/account"; tone: Theme.go }
            Choice { name: "Save"; icon: "icons/save"; tone: Theme.go }
            Choice { name: "Language"; icon: "icons/language"; tone: Theme.sky }
            Choice { name: "Notifications"; icon: node.source.toString().endsWith("-off") ? "icons/bell-off" : "icons/bell"; tone: Theme.sky }
            Choice { name: "ReportBug"; icon: "icons/bug" }
            Choice { name: "Mail"; icon: "icons/mail" }
            Choice { name: "Voucher"; icon: "icons/voucher"; tone: Theme.amber }
            Choice { name: "Daily"; icon: "icons/calendar"; tone: Theme.amber }
        }
        Choice { name: "Terms"; icon: "icons/lock"; tone: Theme.wood; width: parent.width }
        Label { name: "Subscription"; size: 18; color: Theme.cash; width: parent.width; height: 28 }
    }
    Label { name: "Version"; size: Theme.smallText; color: Theme.faint; y: page.height - height; width: page.width; height: 24 }
}
