import QtQuick
import kit

Item {
    Scatter {
        name: "Taps"
        delegate: Group {
            onTriggered: dust.fire()

            Burst { id: dust; art: "icons/dust"; count: 5; reach: 30; size: 18 }
        }
    }
    Scatter {
        name: "Coins"
        delegate: Group {
            onTriggered: coins.fire()

            Burst { id: coins; art: "icons/coin"; count: 7; reach: 75; size: 24 }
        }
    }
}
