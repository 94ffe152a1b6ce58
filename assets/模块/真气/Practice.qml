import QtQuick
import "../../kit"

// The ordinary practice: three lengths to choose from, or the countdown of the one under way.
Plate {
    name: "普通练气面板"
    height: 1410

    component Mode: Pressable {
        id: mode
        property int rounds
        property int hours

        name: "选择练气" + rounds + "次"
        width: 296
        height: 190

        Group { name: "底板"; anchors.fill: parent; Well { anchors.fill: parent; border { width: 2; color: Theme.hairline } } }
        Group {
            name: "选中"
            anchors.fill: parent

            Well { anchors.fill: parent; color: Theme.jade; border { width: Theme.edge; color: Theme.brightGold } }
            Icon { x: 250; y: 12; size: 34; icon: "check-mark"; tint: Theme.brightGold }
        }
        Label { y: 44; width: parent.width; centred: true; size: Theme.largeText; text: "练气" + mode.rounds + "次" }
        Label { y: 112; width: parent.width; centred: true; size: Theme.captionText; color: Theme.brightGold; text: mode.hours + "小时" }
    }

    Heading { y: 36; text: "吐纳练气" }
    Caption { y: 104; width: parent.width; centred: true; text: "引天地灵气入体，凝成真气，余者汇入气海" }
    Medallion { name: "密室按钮"; x: 860; y: 180; label: "密室"; icon: "temple-gate"; face: Theme.violet }
    Mandala {
        y: 230
        active: figure.shown
        emblem: "lotus"

        Icon { id: figure; name: "练气人物图"; anchors.centerIn: parent; size: 270; icon: "meditation" }
    }

    Actions {
        y: 870
        spacing: 24

        Mode { rounds: 10; hours: 1 }
        Mode { rounds: 100; hours: 8 }
        Mode { rounds: 1000; hours: 20 }
    }
    Actions {
        visible: start.shown
        y: 1120
        spacing: 16

        Caption { height: 60; text: "预计消耗碧玉" }
        Chip { name: "T预计所需银两"; source: "pic/玄玉"; width: 270; color: Theme.well }
    }
    Label { name: "T练气状态"; y: 900; width: parent.width; centred: true; size: Theme.hugeText; color: Theme.brightGold }
    Label { name: "T练气倒计时"; y: 1030; width: parent.width; centred: true; size: Theme.largeText }
    Actions {
        y: 1240

        Button { id: start; name: "练气按钮"; label: "开始练气"; width: 380 }
        Button { name: "收气按钮"; label: "收气"; width: 380 }
        Button { name: "跳过练气按钮"; label: "看广告跳过"; quiet: true; width: 380 }
    }
}
