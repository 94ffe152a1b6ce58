import QtQuick
import Engine
import "../../kit"

// The weekly contest of the alliances: signing up on a track, the two screenings of the first evening, the rounds
// of the second, and the final places.
Dialog {
    id: contest

    component Track: Pressable {
        id: track

        property int number
        property string road
        property string bonus

        name: "赛道" + number
        width: 452
        height: 170
        call: "选择赛道"
        argument: number

        Lacquer {}
        Label { y: 28; width: parent.width; centred: true; text: track.road + "路"; size: Theme.titleText; color: Theme.brightGold }
        Caption { y: 104; width: parent.width; centred: true; text: track.bonus }
        Panel {
            name: "赛道选择框" + track.number
            shown: false
            anchors.fill: parent

            Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 8; color: Theme.brightGold } }
            Badge { x: parent.width - width - 16; y: 16; text: "已选"; color: Theme.cinnabar }
        }
    }

    title: "逍遥之巅"
    closeName: "退出紫金之巅按钮"
    cardWidth: 1020

    // The caption goes with the countdown, which is hidden while there is nothing to count down to.
    Label {
        name: "T比赛开始倒计时"
        width: parent.width
        height: 170
        wrap: true
        centred: true
        middle: true
        size: Theme.largeText
        color: Theme.brightGold

        Well { anchors.fill: parent; z: -1 }
        Caption { name: "T倒计时文字"; y: 16; width: parent.width; centred: true; text: "距离下一轮比赛开始还有：" }
    }

    Panel {
        name: "报名页面"
        width: parent.width
        height: 620

        Heading { width: parent.width; text: "选择赛道" }
        Grid {
            y: 84
            columns: 2
            spacing: 20

            Track { number: 1; road: "东"; bonus: "血量 +20%" }
            Track { number: 2; road: "西"; bonus: "攻击 +10%" }
            Track { number: 3; road: "南"; bonus: "防御 +20%" }
            Track { number: 4; road: "北"; bonus: "内力 +10%" }
        }
        Label { name: "T当前报名人数"; y: 468; width: parent.width; centred: true; color: Theme.muted }
        Actions { y: 528; Button { name: "报名参加按钮"; label: "报名参加" } }
    }

    Panel {
        name: "报名结束页面"
        shown: false
        width: parent.width
        height: standing.height

        Column {
            id: standing
            width: parent.width
            spacing: 18

            Label { name: "T报名情况"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
            Label { name: "T晋级结果"; width: parent.width; wrap: true; centred: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60

                Label { name: "T剩余血量" }
                Label { name: "T报名人数"; color: Theme.muted }
            }
            Divider { width: parent.width }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 120
                rowSpacing: 14

                Stat { name: "T血量加成"; label: "血量加成"; text: "0%" }
                Stat { name: "T攻击加成"; label: "攻击加成"; text: "0%" }
                Stat { name: "T防御加成"; label: "防御加成"; text: "0%" }
                Stat { name: "T内力加成"; label: "内力加成"; text: "0%" }
            }
            Caption {
                name: "T说明"
                width: parent.width
                wrap: true
                centred: true
                text: "首日21:00起两轮筛选，次日21:00起每四分钟一轮，直至决出魁首。"
            }
        }
    }

    Panel {
        name: "紫禁之巅结果页面"
        shown: false
        width: parent.width
        height: 300

        Heading { width: parent.width; text: "本期战果" }
        Column {
            y: 110
            width: parent.width
            spacing: 40

            Label { name: "T联盟获得名次"; width: parent.width; wrap: true; centred: true; color: Theme.brightGold }
            Label { name: "T竞猜联盟名次"; width: parent.width; wrap: true; centred: true }
        }
    }

    // Shown by the page once it knows the player's standing.
    Actions {
        spacing: 16

        Button { name: "提交阵容按钮"; label: "提交阵容"; quiet: true; shown: false }
        Button { name: "预测冠军按钮"; label: "预测冠军"; quiet: true; shown: false }
        Button { name: "查看对阵按钮"; label: "查看对阵"; quiet: true; shown: false }
    }
    Actions {
        spacing: 16

        Button { name: "查看战报按钮"; label: "战报"; plain: true }
        Button { name: "查看排行榜按钮"; label: "本周排行"; plain: true }
        Button { name: "查看奖励说明详情按钮"; label: "奖励说明"; plain: true }
        Button { name: "荣耀之巅说明按钮"; label: "赛事规则"; plain: true }
    }
}
