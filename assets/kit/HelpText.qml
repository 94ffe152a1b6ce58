import QtQuick

import Engine
// A long text of rules or help, in ink on paper. It scrolls beyond `tallest`.
Box {
    property alias name: words.name
    property alias text: words.text
    property int tallest: 1000

    implicitWidth: parent?.width ?? 0
    implicitHeight: Math.min(tallest, words.height + 2 * Theme.padding)
    radius: Theme.smallRadius
    color: Theme.paper

    ScrollView {
        anchors { fill: parent; margins: Theme.padding }
        Paragraph { id: words; onDark: false; color: Theme.ink }
    }
}
