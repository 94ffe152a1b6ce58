import QtQuick
import Engine

// One line of text. Given a width, it shrinks to fit; with `wrap` it breaks into lines instead.
TextNode {
    id: label
    property int size: Theme.text
    property int align: Text.AlignLeft
    property bool centred: false
    property bool bold: false
    property bool wrap: false
    // A dark rim, for text that stands on a picture.
    property bool rimmed: false

    tag: "UI文本"
    color: Theme.paper
    bright: Theme.paper
    dim: Theme.muted
    implicitWidth: hasWidth ? 0 : drawn.implicitWidth
    implicitHeight: wrap && !hasHeight ? drawn.implicitHeight : Math.round(size * 1.3)

    Text {
        id: drawn
        width: label.hasWidth ? label.width : undefined
        height: label.wrap && !label.hasHeight ? undefined : label.height
        text: label.styled
        textFormat: Text.StyledText
        color: label.ink
        font { family: Theme.typeface; pixelSize: label.size; bold: label.bold }
        style: label.rimmed ? Text.Outline : Text.Normal
        styleColor: Theme.ink
        horizontalAlignment: label.centred ? Text.AlignHCenter : label.align
        verticalAlignment: label.wrap && !label.centred ? Text.AlignTop : Text.AlignVCenter
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        lineHeight: label.wrap ? 1.15 : 1
        fontSizeMode: !label.hasWidth ? Text.FixedSize : !label.wrap ? Text.HorizontalFit
                    : label.hasHeight ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.min(label.size, Theme.smallText)
        elide: label.hasWidth ? Text.ElideRight : Text.ElideNone
    }
}
