import QtQuick

// A text. Given a width or a height, it shrinks to fit.
Group {
    id: label
    property real size: Theme.text
    property color color: outlined ? Theme.paper : Theme.ink
    // Light letters with a dark edge, for wood, buttons and pictures.
    property bool outlined: false
    property int align: Text.AlignHCenter
    property int valign: Text.AlignVCenter
    property bool wrap: false
    property bool bold: true
    property string family: node.font || Theme.font
    // Whether a left-aligned text moves to the right in Farsi. A paragraph does, and so should its heading.
    property bool mirrors: wrap
    readonly property real contentWidth: text.contentWidth

    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight
    // The node's language decides what the size comes to.
    Binding { label.node.designedSize: label.size }

    Text {
        id: text
        width: label.width
        height: label.hasHeight ? label.height : implicitHeight
        text: label.node.text
        textFormat: label.node.styled ? Text.StyledText : Text.PlainText
        color: label.node.hasColor ? label.node.color : label.color
        style: label.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.ink
        font.family: label.family
        font.bold: label.bold
        font.pixelSize: label.node.fontSize
        font.hintingPreference: Font.PreferNoHinting
        lineHeight: label.node.lineSpacing
        horizontalAlignment: label.node.align
                             || (label.node.rightToLeft && label.mirrors && label.align === Text.AlignLeft ? Text.AlignRight : label.align)
        verticalAlignment: label.valign
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        fontSizeMode: label.hasHeight ? Text.Fit : label.hasWidth && !label.wrap ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 8
    }
}
