import QtQuick
import kit

// One tab of the upgrades window: its rows over its quick-buy button.
Group {
    id: page
    property color priceColor

    LongList {
        name: "Rows"
        anchors { fill: parent; bottomMargin: quickBuy.height + Theme.gap }
        spacing: 6
        delegate: UpgradeRow { width: ListView.view.width; priceColor: page.priceColor }
    }
    Label {
        name: "SoldOut"
        wrap: true; y: 340; width: parent.width
        Art { art: "icons/trophy"; width: 120; y: -140; anchors.horizontalCenter: parent.horizontalCenter }
    }

    Pressable {
        id: quickBuy
        name: "QuickBuy"
        dims: false
        y: page.height - height; width: page.width; height: 74

        Plate { anchors.fill: parent; tone: quickBuy.node.interactable ? Theme.go : "#cdbd9f" }
        Picture { name: "Icon"; x: 12; y: 9; width: 50 }
        Art { art: "icons/lock"; visible: !quickBuy.node.interactable; opacity: 0.6; x: 15; y: 12; width: 44 }
        Label { name: "Title"; outlined: quickBuy.node.interactable; size: 23; align: Text.AlignLeft; x: 74; y: 6; width: 250; height: 32 }
        Label { name: "Description"; outlined: quickBuy.node.interactable; size: Theme.smallText; align: Text.AlignLeft; x: 74; y: 37; width: 250; height: 24 }
        Label { name: "Cost"; outlined: true; size: Theme.largeText; align: Text.AlignRight; x: 330; y: 6; width: parent.width - x - 18; height: 56 }
    }
}
