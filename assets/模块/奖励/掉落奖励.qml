import QtQuick
import Engine
import "../../kit"

Group {
    name: "掉落奖励"
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Dialog {
        name: "奖励面板"
        title: "战利品"
        closeName: ""
        cardWidth: 760

        ScrollView { name: "奖励Content"; height: Math.min(contentLength, 900); spacing: 12 }
        Actions { Button { name: "确定按钮"; label: "确定"; call: "关闭奖励面板" } }
        Prototype {
            Group {
                name: "项"
                shown: false
                width: parent.width
                height: Theme.touch
                Well { anchors.fill: parent }
                Label { name: "Tname"; x: Theme.padding; width: 420; height: parent.height }
                Stat { name: "Tnum"; label: "×"; color: Theme.brightGold; anchors { right: parent.right; margins: Theme.padding; verticalCenter: parent.verticalCenter } }
            }
        }
    }
}
