import QtQuick
import kit

// It darkens while it is locked, and does not fade, so that its countdown can be read.
StripButton { name: "Open"; icon: "cards/pack-free"; dims: false; tone: node.interactable ? Theme.paper : Theme.darkWood }
