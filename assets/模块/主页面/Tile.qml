import QtQuick
import Engine
import "../../kit"

// A paper tile that opens the module that it is named after. Outside a row, `column` places it under the marquee.
Pressable {
    id: tile
    property string icon
    property string label
    property int column: 0
    tag: "UI大功能按钮"
    x: 540 + 159 * column - width / 2
    y: 379 - height / 2
    width: 144
    height: 140

    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.darker(Theme.paper, 1 / tile.tint.hsvValue)
        border { width: Theme.edge; color: Theme.gold }
    }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: tile.height - 66; icon: tile.icon; tint: Theme.lacquer }
    Label { y: tile.height - 52; width: tile.width; centred: true; onDark: false; color: Theme.ink; size: Theme.captionText; text: tile.label }

    RedDot {}
    Label {
        name: "开放等级"; tag: ""; anchors.horizontalCenter: parent.horizontalCenter; y: 34; size: Theme.captionText; color: Theme.brightGold
        Well { z: -1; visible: parent.text; anchors { fill: parent; leftMargin: -12; rightMargin: -12 } color: Theme.shade }
    }
}
