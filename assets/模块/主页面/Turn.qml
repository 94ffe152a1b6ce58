import QtQuick
import Engine
import "../../kit"

Pressable {
    id: turn
    property string label
    property string icon
    width: label ? 160 : Theme.touch
    Well { anchors { fill: parent; topMargin: 14; bottomMargin: 14 } radius: height / 2; color: Theme.shade }
    Label { anchors.centerIn: parent; size: Theme.captionText; text: turn.label }
    Icon { anchors.centerIn: parent; size: 26; icon: turn.icon; tint: Theme.gold }
}
