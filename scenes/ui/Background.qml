import QtQuick
import kit

Group {
    Picture { name: "Picture"; anchors.fill: parent; fillMode: Image.PreserveAspectCrop; verticalAlignment: Image.AlignTop }
}
