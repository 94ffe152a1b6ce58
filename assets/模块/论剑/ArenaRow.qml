import QtQuick
import "../../kit"

// A sect in the rank arena. A guard has no rank, level or points.
Plate {
    tag: "UI不检查"
    shown: false
    width: 1008
    height: 216

    Label { name: "排名"; x: 10; width: 110; height: 216; centred: true; size: Theme.titleText; color: Theme.brightGold }
    Avatar { x: 124; y: 28; size: 160 }
    Row {
        x: 308; y: 24; spacing: 20
        Label { name: "门派名字"; size: Theme.largeText }
        Stat { y: 8; label: text ? "等级" : ""; name: "等级"; size: Theme.captionText }
    }
    Pressable {
        name: "阵容详情按钮"; x: 296; y: 84; width: 490; height: 110
        Label { name: "阵容详情"; anchors.fill: parent; wrap: true; size: Theme.captionText }
    }
    Label { name: "jifen"; x: 790; y: 36; width: 200; centred: true; color: Theme.good }
}
