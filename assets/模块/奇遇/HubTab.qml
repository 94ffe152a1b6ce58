import QtQuick
import "../../kit"

// A tab of the hub, named after the module that it opens. A `gated` one appears when the sect reaches its level.
Pressable {
    id: tab
    property string icon
    property string label: name
    property string dot
    property bool gated: false

    tag: gated ? "UI二级功能按钮" : "UI按钮"
    width: 146
    height: 140
    source: "图集/tab页选中/0"
    fit: "stretch"

    Icon { y: 14; size: 76; anchors.horizontalCenter: parent.horizontalCenter; icon: tab.icon }
    Label { x: 8; y: 94; width: parent.width - 16; centred: true; size: Theme.captionText; text: tab.label }
    RedDot { name: tab.dot; tag: tab.dot ? "UI面板" : ""; x: parent.width - 36; y: 6 }
}
