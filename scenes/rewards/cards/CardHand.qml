import QtQuick
import kit

// Up to four cards laid out in pairs, the odd one in the middle. They are dealt from its centre.
Scatter {
    id: hand

    property int dealDelay: 0
    readonly property int count: node.count
    readonly property size cell: Qt.size(238, 330)

    width: 2 * cell.width
    height: 2 * cell.height

    delegate: CardView {
        readonly property int place: params.Place ?? 0
        readonly property bool alone: place === hand.count - 1 && place % 2 === 0
        readonly property point centre: Qt.point(hand.cell.width * (alone ? 1 : place % 2 + 0.5),
                                                 hand.cell.height * (Math.floor(place / 2) + 0.5))

        // The game shows a card in a hand at 0.6 of this.
        width: 345
        x: centre.x - width / 2
        y: centre.y - height / 2
        dealDelay: hand.dealDelay
        dealtFrom: Qt.point((hand.width / 2 - centre.x) / 0.6, (hand.height / 2 - centre.y) / 0.6)
    }
}
