import QtQuick
import Engine
import "../../kit"

HubPage {
    title: "练功"
    time: "day"

    Motion { id: motion; width: parent.width; height: 1 }

    // One of the three fates of a run; it sways while it is seen.
    component Fate: Item {
        property alias icon: figure.icon
        property alias tint: figure.tint
        property alias words: caption.text
        width: 300
        height: 250

        Picture {
            name: "功力图"
            tag: ""
            width: 190; height: 190
            anchors.horizontalCenter: parent.horizontalCenter
            source: "图集/抽卡品质框图/1"

            Icon { id: figure; anchors.centerIn: parent; size: 120 }
            SequentialAnimation on rotation {
                running: motion.seen
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 12; duration: 85 }
                NumberAnimation { from: 12; to: -12; duration: 165 }
                NumberAnimation { from: -12; to: 0; duration: 85 }
                PauseAnimation { duration: 165 }
            }
        }
        Badge { id: caption; y: 202; anchors.horizontalCenter: parent.horizontalCenter }
    }

    Panel {
        name: "三个功力图"
        width: parent.width
        height: 250

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Fate { icon: "snowflake-1"; tint: Theme.azure; words: "寒气入体" }
            Fate { icon: "fire-ring"; tint: Theme.brightGold; words: "功力翻倍" }
            Fate { icon: "sun-radiations"; tint: Theme.brightGold; words: "功力翻三倍" }
        }
    }
    Item {
        width: parent.width
        height: 420

        Picture { anchors.centerIn: parent; size: 400; source: "battle/circle"; tint: Theme.jade }
        Icon { anchors.centerIn: parent; size: 240; icon: "meditation"; tint: Theme.jade }
        Item {
            anchors.centerIn: parent
            Picture { name: "射出去的气体图"; shown: false; x: -60; y: -60; size: 120; source: "图集/真气底图/0" }
        }
    }
    Card {
        // First in the card, where the first-visit hints point: the practice in the middle, going on to its left.
        Actions {
            Button { name: "练功按钮"; label: "练功"; width: 300; components: "不连点按钮" }
            Button { name: "御寒练功按钮"; label: "服丹练功"; shown: false; width: 300; components: "不连点按钮" }
            Button { name: "继续练功按钮"; label: "继续练功"; shown: false; width: 260; components: "不连点按钮" }
            Button { name: "收攻按钮"; label: "收功"; quiet: true; shown: false; width: 220; components: "不连点按钮" }
            Button { name: "玉蜂蜜按钮"; label: "好运丹"; quiet: true; shown: false; width: 220; components: "不连点按钮" }
            Button { name: "上限收攻按钮"; label: "圆满收功"; shown: false; width: 300; components: "不连点按钮" }
            Button { name: "调息祛寒按钮"; label: "调息祛寒"; shown: false; width: 300; components: "不连点按钮" }
        }
        Actions {
            Stat { label: "功力"; name: "T功力点"; color: Theme.brightGold; size: Theme.largeText }
            Row {
                spacing: 12
                Caption { id: thisRun; name: "L本次"; text: "本次练功已得"; shown: false }
                Label { name: "T本次练功获得练脉丹"; visible: thisRun.shown; color: Theme.good }
            }
        }
        Actions {
            Label { name: "T可能翻倍"; color: Theme.brightGold }
            Stat { visible: !thisRun.shown; label: "今日练功"; name: "T练功剩余次数" }
        }
        Actions {
            Stat { label: "练功丹"; name: "T练功丹" }
            Stat { label: "好运丹"; name: "T蜂蜜货币" }
        }
        Caption {
            width: parent.width
            centred: true
            color: Theme.muted
            text: "每日可练功四次，之后需服练功丹。继续练功需花费灵石，服好运丹则练功必成。"
        }
    }

    Later {
        Dialog {
            name: "练功结果页面"
            title: "练功所得"
            closeName: "关闭练功结果页面"

            Paragraph { centred: true; text: "功力已收入囊中，可在阵容的经脉中为灵兽打通经脉。" }
        }
    }
}
