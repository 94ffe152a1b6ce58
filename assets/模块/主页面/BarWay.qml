import QtQuick
import "../../kit"

Pressable {
    id: way
    property string icon
    property string label
    property bool current: false
    property alias dot: redDot.name
    tag: "UI大功能按钮"
    width: Theme.canvasWidth / 6
    height: Theme.bottomBar

    Rectangle { anchors.fill: parent; visible: way.current; color: Theme.hairline }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 70; icon: way.icon; tint: words.color }
    Label { id: words; y: 90; width: way.width; centred: true; size: Theme.captionText; text: way.label; color: way.current ? Theme.brightGold : Theme.paper }
    RedDot { id: redDot; tag: name === "红点" ? "" : "UI面板"; x: 126; y: 14 }
}
