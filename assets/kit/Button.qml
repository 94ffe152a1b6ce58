import QtQuick

import Engine
// Cinnabar, for the one main action of a page; `quiet` is jade, for the others; `plain` is stone, for ways back.
// A picture that the screen sets takes the place of the plate.
ImageNode {
    id: button
    property string label
    // Makes the label a text of the screen, and the button's first child.
    property alias labelName: words.name
    property alias size: words.size
    property bool quiet: false
    property bool plain: false
    readonly property color face: disabled || plain ? Theme.stone : quiet ? Theme.jade : Theme.cinnabar

    // A Pressable written out, since one made of a Pressable costs a context more, and there are thousands.
    tag: "UI按钮"
    pressable: true
    implicitWidth: Math.max(220, label.length * size + 64)
    implicitHeight: Theme.touch
    scale: 1 - 0.06 * sunk
    fit: "stretch"

    // Sized by hand rather than anchored, which would give each of thousands of buttons two more objects.
    Box {
        width: button.width
        height: button.height
        visible: !button.source
        radius: 16
        border { width: Theme.edge; color: button.disabled || button.plain ? Theme.hairline : Theme.gold }
        color: Qt.lighter(button.face, 0.2 + 0.95 * button.tint.hsvValue)
        fadeTo: Qt.lighter(button.face, 0.8 * button.tint.hsvValue)
    }
    TextNode {
        id: words
        tag: "UI文本"
        x: 12
        width: button.width - 24
        height: button.height
        centred: true
        text: button.label
        opacity: button.disabled ? 0.5 : 1
    }
}
