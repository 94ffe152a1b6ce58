import QtQuick
import "../../kit"

Pressable {
    id: way
    property string icon
    property string label
    property string note
    width: parent.width
    height: 180

    Lacquer {}
    Icon { x: 44; size: 112; anchors.verticalCenter: parent.verticalCenter; icon: way.icon; tint: Theme.gold }
    Label { x: 196; y: 32; size: Theme.titleText; text: way.label }
    Caption { x: 196; y: 104; text: way.note }
    Icon { x: parent.width - 84; size: 44; anchors.verticalCenter: parent.verticalCenter; icon: "play-button"; tint: Theme.gold }
}
