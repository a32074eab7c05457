import QtQuick
import kit

PopUpFrame { picture: "scenery/maintenance" }
