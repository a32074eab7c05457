import QtQuick
import kit

Item {
    id: map

    ScrollArea {
        name: "Scroll"
        anchors.fill: parent

        Item {
            width: map.width; height: Math.floor(pages.height * pages.scale)

            // Everything on a page is laid out in the page's own units.
            Scatter {
                id: pages
                name: "Pages"
                width: 540; height: 960
                scale: map.width / width
                transformOrigin: Item.TopLeft

                delegate: Picture {
                    fallback: "map/blank-page"
                    width: pages.width; height: pages.height

                    Group { name: "WestClouds"; Art { art: "map/clouds"; width: 120; height: 960; x: -50 } }
                    Group { name: "EastClouds"; x: 470; Art { art: "map/clouds"; width: 120; height: 960; mirror: true } }
                    Scatter { name: "Towns"; delegate: TownMarker {} }
                }
            }
        }
    }

    IconButton { name: "West"; icon: "icons/arrow-left"; tone: Theme.paper; x: 6; y: map.height - 54 }
    IconButton { name: "East"; icon: "icons/arrow-right"; tone: Theme.paper; x: map.width - 54; y: map.height - 54 }
    Plate {
        x: (map.width - width) / 2; y: map.height - 36; width: 78; height: 30
        tone: Theme.wood; lip: 0

        Label { name: "Page"; outlined: true; size: Theme.smallText; anchors { fill: parent; margins: 3 } }
    }

    ActionButton { name: "Travel"; icon: "icons/map"; tone: Theme.wood; size: 17; x: 6; y: 6; width: 140; height: 46 }
    Plate {
        visible: areas.node.active
        x: 6; y: 56; width: areas.width + 20; height: areas.height + 26

        MouseArea { anchors.fill: parent }
        Items { id: areas; name: "Areas"; x: 10; y: 10; columns: 2; delegate: ActionButton { tone: Theme.sky; width: 140; height: 48 } }
    }
}
