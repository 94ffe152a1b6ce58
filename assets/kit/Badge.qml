import QtQuick

import Engine
// A small plate around a word or a number, such as a level. It vanishes with its text.
Box {
    property alias name: words.name
    property alias text: words.text
    property alias size: words.size
    property alias textColor: words.color
    property bool edged: true

    implicitWidth: words.width + 24
    implicitHeight: words.height + 6
    opacity: words.text && words.shown ? 1 : 0
    radius: 10
    color: Theme.shade
    border { width: edged ? 2 : 0; color: Theme.gold }

    TextNode { id: words; tag: "UI文本"; anchors.centerIn: parent; size: Theme.smallText }
}
