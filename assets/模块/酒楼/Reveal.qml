import QtQuick
import Engine
import "../../kit"

// The results of a draw, under the night sky.
FullScreen {
    name: "抽卡提示板"
    tag: "UI面板"
    shown: false
    overlay: true
    time: "night"
    clip: true
    onShownChanged: if (shown) opening.restart()

    Rectangle { anchors.fill: parent; color: Theme.well }
    Picture {
        id: circle
        x: (parent.width - size) / 2
        y: 860 - size / 2
        size: 1040
        source: "capture/circle"
        opacity: ten.shown ? 0.18 : 0.45
    }
    Heading { x: 140; y: 150; width: parent.width - 2 * x; text: "缘分已至"; size: Theme.hugeText }

    Catch { name: "单抽结果"; size: 300; anchors.centerIn: circle }
    Panel {
        id: ten
        name: "十连抽容器"
        shown: false
        anchors.fill: parent

        // Rows of three, four and three.
        Repeater {
            model: [[-1, -1], [0, -1], [1, -1], [-1.5, 0], [-0.5, 0], [0.5, 0], [1.5, 0], [-1, 1], [0, 1], [1, 1]]
            Item {
                x: ten.width / 2 + 250 * modelData[0]
                y: 840 + 320 * modelData[1]

                Picture { anchors.centerIn: parent; size: 130; source: "story/glow" }
                Picture { anchors.centerIn: parent; size: 70; source: "capture/spark" }
                Catch { name: "十连结果"; tag: ""; anchors.centerIn: parent }
            }
        }
    }
    Plate {
        name: "特殊对话展示"
        shown: false
        x: 90; y: 1450; width: parent.width - 2 * x; height: 130

        Shine {}
        Label { name: "特殊抽卡对话"; anchors { fill: parent; margins: Theme.padding } centred: true; size: Theme.largeText; color: Theme.brightGold }
    }
    Actions {
        y: 1660
        Button { name: "跳过抽卡动画按钮"; label: "跳过"; plain: true; width: 320 }
        Button { name: "关闭抽卡结果按钮"; label: "收下"; shown: false; width: 320 }
    }
    Rectangle { id: flash; anchors.fill: parent; color: Theme.paper; opacity: 0 }

    ParallelAnimation {
        id: opening
        NumberAnimation { target: flash; property: "opacity"; from: 0.7; to: 0; duration: 450 }
        NumberAnimation { target: circle; property: "scale"; from: 0.2; to: 1; duration: 900; easing.type: Easing.OutCubic }
        NumberAnimation { target: circle; property: "rotation"; from: -180; to: 0; duration: 1800; easing.type: Easing.OutCubic }
    }
}
