import QtQuick
import "../../kit"

Plate {
    name: "密室练气面板"
    shown: false
    height: 1410

    Heading { y: 36; text: "密室练气" }
    Caption { y: 104; width: parent.width; centred: true; text: "每日一次，静修24小时，可得真气碎片" }
    Medallion { name: "退出密室按钮"; x: 860; y: 180; label: "离开"; icon: "exit-door" }
    Mandala {
        y: 230
        active: countdown.shown
        face: Theme.violet
        emblem: "temple-gate"

        Icon { visible: countdown.shown; anchors.centerIn: parent; size: 270; icon: "meditation" }
    }

    Label { name: "T高级练气状态"; y: 900; width: parent.width; centred: true; size: Theme.hugeText; color: Theme.brightGold }
    Label { id: countdown; name: "T高级练气倒计时"; y: 1030; width: parent.width; centred: true; size: Theme.largeText }
    Column {
        visible: start.shown
        y: 870
        width: parent.width
        spacing: 16

        Actions { Picture { size: 130; source: "pic/奖励/24" } }
        Caption { width: parent.width; height: 88; centred: true; text: "集齐90枚同种碎片，即可合成真气" }
        Actions {
            spacing: 16

            Caption { height: 60; text: "消耗灵石" }
            Chip { text: "350"; source: "pic/yuanbao"; width: 170; color: Theme.well }
        }
    }
    Panel {
        name: "今日练气已完成"
        y: 900
        width: parent.width
        height: 200

        Label { width: parent.width; centred: true; size: Theme.hugeText; color: Theme.good; text: "今日练气已完成" }
        Caption { y: 130; width: parent.width; centred: true; text: "请明日再来" }
    }
    Actions {
        y: 1240

        Button { id: start; name: "高级练气按钮"; label: "开始静修"; width: 380 }
        Button { name: "高级收气按钮"; label: "收取碎片"; width: 380 }
        Button { name: "减高级练气时间按钮"; label: "看广告缩短8小时"; quiet: true; width: 380 }
    }
}
