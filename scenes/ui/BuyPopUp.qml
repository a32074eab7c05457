import QtQuick
import kit

PopUpFrame {
    id: frame
    noIsCross: true
    yesIcon: gold.node.active ? "icons/gold" : ""
    header: Picture { name: "Icon"; width: frame.innerWidth; height: 170 }

    Group { id: gold; name: "Gold" }
}
