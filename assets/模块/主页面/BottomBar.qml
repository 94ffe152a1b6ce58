import QtQuick
import "../../kit"

// The six ways that are always open.
Group {
    id: bar
    property bool atHome
    blocks: true
    width: Theme.canvasWidth
    height: Theme.bottomBar

    component Way: Pressable {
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

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Row {
        Way { name: "主页"; tag: "UI按钮"; label: "主页"; icon: "pagoda"; current: bar.atHome }
        Way { name: "背包分页"; label: "我的"; icon: "knapsack"; dot: "背包分页红点" }
        Way { name: "酒楼"; label: "捕捉"; icon: "bug-net" }
        Way { name: "主线副本"; label: "主线"; icon: "mountains"; dot: "主线副本红点" }
        Way { name: "弟子"; label: "灵兽"; icon: "paw-print" }
        Way { name: "奇遇"; label: "奇遇"; icon: "asian-lantern"; dot: "奇遇红点" }
    }
    Rectangle { width: parent.width; height: Theme.edge; color: Theme.gold }
}
