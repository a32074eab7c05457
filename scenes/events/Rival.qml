import QtQuick
import kit

Item {
    implicitWidth: 290
    implicitHeight: 58

    Plate { y: 4; width: 226; height: 48; lip: 0; radius: 16 }
    Label { name: "Quote"; bold: false; wrap: true; size: 14; x: 10; y: 8; width: 206; height: 40 }
    Picture { name: "Portrait"; x: 230; y: -2; width: 60 }
}
