import QtQuick
import Engine
import "../../kit"

Pressable {
    id: way
    property string icon
    property string label
    tag: "UI大功能按钮"
    width: 170
    height: 92

    Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.paper; border { width: Theme.edge; color: Theme.gold } }
    Icon { x: 14; size: 60; anchors.verticalCenter: parent.verticalCenter; icon: way.icon; tint: Theme.lacquer }
    Label { x: 76; width: 84; height: way.height; centred: true; onDark: false; color: Theme.ink; text: way.label }
}
