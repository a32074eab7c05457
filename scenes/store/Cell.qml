import QtQuick
import kit

// An item for sale. The shapes of cell place its picture, its price and, inside it, its words.
Group {
    id: cell
    default property alias content: words.data
    property alias tone: board.tone
    property alias pictureBox: pictureBox
    property alias priceBox: priceBox
    property alias fallback: icon.fallback
    property bool costsGold: false

    data: Pressable {
        name: "Buy"
        passThrough: true
        anchors.fill: parent

        Plate { id: board; anchors.fill: parent }
        Item {
            id: pictureBox
            height: width

            Picture { name: "Panel"; anchors.fill: parent }
            Picture { id: icon; name: "Icon"; anchors { fill: parent; margins: 4 } }
        }
        Item { id: words; anchors.fill: parent }
        Plate {
            id: priceBox
            tone: Theme.go
            height: Theme.touch

            GoldPrice { ingotSize: cell.costsGold ? 30 : 0; anchors { fill: parent; margins: 8; topMargin: 0; bottomMargin: 5 } }
        }
        Picture { name: "Banner"; anchors { right: parent.right; top: parent.top } width: 44 }
        Plate {
            visible: bannerText.node.active
            x: 6; y: -5; width: 108; height: 23
            tone: Theme.alert; radius: 7; lip: 0; border.width: 2

            Label { id: bannerText; name: "BannerText"; outlined: true; size: Theme.tinyText; anchors { fill: parent; margins: 4; topMargin: 1; bottomMargin: 1 } }
        }
        Label { name: "Time"; outlined: true; size: Theme.smallText; x: pictureBox.x; width: pictureBox.width; y: pictureBox.y + pictureBox.height - height }
    }
}
