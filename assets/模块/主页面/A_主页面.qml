import QtQuick
import Engine
import "../../kit"

// The tutorial's arrows point at fixed places: the bottom bar's first four tabs, 阵容管理, 天梯, 爬塔 and the handbook.
Group {
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Scenery { id: scenery }
    Later { anchors.fill: parent; Rain { name: "下雨特效"; shown: false } }

    Well {
        x: 152
        y: Theme.topBar + 14
        width: parent.width - 2 * x
        height: 56
        radius: height / 2
        color: Theme.shade

        Icon { x: 18; y: 10; size: 36; icon: "ringing-bell"; tint: Theme.brightGold }
        Item {
            anchors { fill: parent; leftMargin: 64; rightMargin: 24 }
            clip: true
            Label { name: "T跑马灯"; anchors.centerIn: parent; size: Theme.captionText; text: "欢迎来到澜墟，训练师！" }
        }
    }

    Tile { name: "名山"; label: "云境"; icon: "peaks"; column: -2 }
    Tile { name: "血战"; label: "爬塔"; icon: "pagoda"; column: -1 }
    Tile { name: "论剑"; label: "天梯"; icon: "crossed-swords"; column: 0 }
    Tile { name: "真气"; label: "真气"; icon: "lotus"; column: 1 }
    Tile { name: "联盟"; label: "联盟"; icon: "vertical-banner"; column: 2 }

    component Errand: Medallion {
        property alias dot: redDot.name
        size: 100
        RedDot { id: redDot; tag: name === "红点" ? "" : "UI面板"; x: parent.width - 28; y: 0 }
    }

    Column {
        x: 24
        y: Theme.topBar + 20
        width: 100
        spacing: 16

        Stack {
            name: "日常"
            spacing: 16
            Errand { name: "签到"; tag: "UI大功能按钮"; label: "签到"; icon: "calendar"; dot: "签到红点" }
            Errand { name: "每日任务"; tag: "UI大功能按钮"; label: "任务"; icon: "scroll-quill"; dot: "任务红点" }
        }
        Errand { name: "成就"; tag: "UI大功能按钮"; label: "成就"; icon: "trophy-cup"; dot: "成就红点" }
        Errand { name: "登录领奖活动"; shown: false; call: "打开登录领奖活动"; label: "登录礼"; icon: "sunrise"; face: Theme.cinnabar }
    }
    Column {
        x: parent.width - width - 24
        y: Theme.topBar + 20
        width: 100
        spacing: 16

        Errand { name: "传书"; tag: "UI大功能按钮"; label: "传书"; icon: "envelope"; dot: "传书红点" }
        Errand { name: "基金"; call: "打开基金页面"; label: "基金"; icon: "piggy-bank" }
        Errand { name: "邮箱"; shown: false; call: "打开邮箱页面"; label: "赞助"; icon: "open-treasure-chest" }
        Errand {
            name: "觉醒特惠"; shown: false; call: "打开觉醒特惠"; label: "特惠"; icon: "fire-gem"; face: Theme.cinnabar
            Badge { name: "T觉醒特惠倒计时"; anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } edged: false; textColor: Theme.brightGold }
        }
    }

    Button { name: "阵容"; tag: "UI大功能按钮"; label: "阵容管理"; x: 543 - width / 2; y: 1273 - height / 2; width: 260; height: 96; size: Theme.largeText }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1470
        spacing: Theme.gap

        component Shop: Tile { y: 0; width: 237; height: 160 }
        Shop { name: "商贾"; label: "商贾"; icon: "shop" }
        Shop { name: "武林谱"; label: "武林谱"; icon: "scroll-unfurled" }
        Shop { name: "观影堂"; label: "观影堂"; icon: "theater-curtains" }
        Shop { name: "兑换码按钮"; tag: "UI按钮"; call: "打开cdk页面"; label: "兑换码"; icon: "present" }
    }

    Medallion { name: "发言"; tag: "UI大功能按钮"; x: Theme.margin; y: 1658; size: 96; icon: "talk"; face: Theme.jade }
    Medallion { name: "设置按钮"; call: "打开设置页面"; x: parent.width - width - Theme.margin; y: 1658; size: 96; icon: "cog" }

    TopBar {}
    BottomBar { y: parent.height - height; atHome: scenery.seen }

    WorldChat {}
    Later { AttributeDialog {} }
    Later {
        Dialog {
            name: "兑换码页面"
            title: "兑换码"
            closeName: ""

            Input { name: "Input兑换码"; hint: "请输入兑换码"; limit: 64 }
            Actions {
                Button { name: "取消兑换"; call: "关闭兑换页面"; label: "返回"; plain: true }
                Button { name: "兑换按钮"; call: "点击兑换按钮"; label: "兑换" }
            }
        }
    }
}
