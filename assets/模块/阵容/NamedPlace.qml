import QtQuick
import "../../kit"

// A place that names what it holds. The screen writes the button's first child.
Pressable {
    property alias icon: emblem.icon

    width: 466
    height: 96

    Well { anchors.fill: parent; border { width: 2; color: Theme.hairline } }
    Icon { id: emblem; x: 20; y: 18; size: 60; tint: Theme.gold }
    Label { name: "名字"; tag: ""; x: 100; width: parent.width - x - 16; anchors.verticalCenter: parent.verticalCenter }
}
