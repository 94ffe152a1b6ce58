import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "藏宝神龛"
    header: Button { name: "打开面板_奖励详情"; label: "规则"; quiet: true; width: 150 }

    Card {
        Row {
            spacing: Theme.gap
            Picture { size: 120; source: "pic/棋局/棋盘" }
            Column {
                width: 760
                spacing: 8
                Label { name: "T已下次数"; size: Theme.largeText; color: Theme.brightGold }
                Label { name: "T活动倒计时"; shown: false; width: parent.width; size: Theme.captionText; color: Theme.muted }
                Paragraph { size: Theme.captionText; text: "每落一子取宝一次，累计取宝可领三档大奖，领取第三档后重新计数。" }
            }
        }
    }
    Plate {
        height: 400

        Bar { name: "进度条"; x: 40; y: 346; width: parent.width - 80; height: 26 }
        BoardTier { index: 0; sealName: "固定奖励1"; rewardName: "T60次奖励"; x: 40 + (parent.width - 80) / 6 - width / 2; y: 36 }
        BoardTier { index: 1; sealName: "固定奖励2"; rewardName: "T120次奖励"; x: parent.width / 2 - width / 2; y: 36 }
        BoardTier { index: 2; sealName: "固定奖励3"; rewardName: "T300次奖励"; x: parent.width - 40 - width; y: 36 }
    }
    Actions {
        spacing: 40
        Button { name: "金色饰品预览"; call: "打开金色装备特殊预览"; label: "金色装备预览"; quiet: true; width: 360 }
        Button { name: "紫色饰品预览"; call: "打开紫色装备特殊预览"; label: "紫色装备预览"; quiet: true; width: 360 }
    }
    footer: Card {
        Actions {
            spacing: 40
            Column {
                spacing: 8
                Button { id: daily; name: "银两下子"; label: "今日取宝"; width: 400; height: 100; shown: false }
                Caption { visible: daily.shown; width: 400; centred: true; text: "消耗10000碧玉" }
            }
            Column {
                spacing: 8
                Button { id: one; name: "下一子按钮"; label: "取宝一次"; quiet: true; width: 360; height: 100; shown: false }
                Caption { visible: one.shown; width: 360; centred: true; text: "消耗100灵石" }
            }
            Column {
                spacing: 8
                Button { id: ten; name: "下十子按钮"; label: "取宝十次"; width: 360; height: 100; shown: false }
                Caption { visible: ten.shown; width: 360; centred: true; text: "消耗1000灵石" }
            }
        }
    }

    Later {
        Dialog {
            name: "奖励详情"
            title: "取宝规则"
            closeName: "关闭奖励详情按钮"

            HelpText {
                text: "1. 每日首次取宝只需10000碧玉，之后每次取宝消耗100灵石，十次连取消耗1000灵石。\n"
                    + "2. 每次取宝必得一份奖励，奖励由神龛随机赐予。\n"
                    + "3. 本轮累计取宝50次、100次可分别领取第一、二档大奖；第三档大奖为装备，紫色装备需150次，金色装备需220次。\n"
                    + "4. 领取第三档大奖后，取宝次数清零，开始新的一轮。"
            }
        }
    }
    Later {
        Dialog {
            name: "特殊预览页面"
            title: "装备预览"
            closeName: "关闭特殊预览按钮"

            Cells { name: "特殊预览父物体"; columns: 4 }
            Prototype { Seal { name: "特殊预览品质图"; shown: false; size: 170 } }
        }
    }
}
