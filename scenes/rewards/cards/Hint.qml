import QtQuick
import kit

// The line above the cards that says what to do with them.
Label {
    name: "Description"
    outlined: true
    wrap: true
    color: Theme.gold
    x: Theme.margin
    width: parent.width - 2 * x
    height: 44
}
