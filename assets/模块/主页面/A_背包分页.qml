import QtQuick
import Engine
import "../../kit"

// The tutorial's arrows point at the first two ways.
Group {
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // A touch anywhere above the strip puts it away.
    Pressable {
        name: "关闭按钮"
        y: Theme.topBar
        width: parent.width
        height: strip.y - y
        scale: 1

        Rectangle { anchors.fill: parent; color: Theme.well }
    }
    Group {
        id: strip
        y: parent.height - Theme.bottomBar - height
        width: parent.width
        height: 116
        blocks: true

        Lacquer { radius: 0 }
        Row {
            x: 59
            y: 16
            spacing: 12

            BagWay { name: "背包"; label: "道具"; icon: "knapsack" }
            BagWay { name: "装备"; label: "装备"; icon: "broadsword" }
            BagWay { name: "武功"; label: "仙法"; icon: "scroll-unfurled" }
            BagWay { name: "弟子"; label: "灵兽"; icon: "paw-print"; RedDot { name: "弟子红点"; tag: "UI面板" } }
            BagWay { name: "神器"; label: "神器"; icon: "fire-gem" }
        }
        CloseButton { name: "退出按钮"; x: 976; y: 18 }
    }
}
