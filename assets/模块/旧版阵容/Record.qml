import QtQuick
import Engine
import "../../kit"

// A lineup record: a press shows the beasts that could fill it.
Plate {
    anchors.fill: parent

    Label { name: "name0"; tag: ""; anchors.centerIn: parent; size: Theme.largeText; color: Theme.brightGold }
    Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
}
