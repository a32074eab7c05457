import QtQuick
import kit

// One of everything in the kit.
WindowFrame {
    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            ActionButton { name: "Buy"; icon: "icons/gold" }
            IconButton { name: "Help"; icon: "icons/help" }
            Picture { name: "Picture"; width: 58 }
        }
        Label { name: "Markup"; width: parent.width; wrap: true }
        Label { name: "Long"; width: 200 }
        Label { name: "Fitted" }
        SliderBar { name: "Volume" }
        CheckBox { name: "Tick" }
        TextBox { name: "Name" }
        LongList {
            name: "Rows"
            width: parent.width
            height: 300
            delegate: ActionButton { width: ListView.view.width - 8; height: 52; tone: Theme.wood }
        }
    }
}
