import QtQuick
import "../../kit"

Dialog {
    name: "阳七星强化结果面板"
    title: "强化结果"
    closeName: ""
    cardWidth: 700

    Label { name: "T本次加成变化"; width: parent.width; centred: true; size: Theme.hugeText; color: text.startsWith("+") ? Theme.good : Theme.muted }
    Actions { Stat { name: "T强化后加成"; label: "当前加成系数" } }
    Actions { Button { name: "确认强化结果"; label: "确定" } }
}
