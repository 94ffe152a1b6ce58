import QtQuick
import "../../kit"

// The six ways that are always open.
Group {
    id: bar
    property bool atHome
    blocks: true
    width: Theme.canvasWidth
    height: Theme.bottomBar

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Row {
        BarWay { name: "主页"; tag: "UI按钮"; label: "主页"; icon: "pagoda"; current: bar.atHome }
        BarWay { name: "背包分页"; label: "我的"; icon: "knapsack"; dot: "背包分页红点" }
        BarWay { name: "酒楼"; label: "捕捉"; icon: "bug-net" }
        BarWay { name: "主线副本"; label: "主线"; icon: "mountains"; dot: "主线副本红点" }
        BarWay { name: "弟子"; label: "灵兽"; icon: "paw-print" }
        BarWay { name: "奇遇"; label: "奇遇"; icon: "asian-lantern"; dot: "奇遇红点" }
    }
    Rectangle { width: parent.width; height: Theme.edge; color: Theme.gold }
}
