import QtQuick
import "../../kit"

Page {
    id: hub
    closeName: ""

    Rectangle {
        parent: hub
        y: Theme.topBar
        width: hub.width
        height: Theme.hubTabs
        color: Theme.lacquerDeep

        ScrollView {
            name: "奇遇按钮父物体"
            anchors { fill: parent; margins: 14 }
            horizontal: true
            spacing: 14

            HubTab { name: "参拜"; label: "祈雨"; icon: "raining"; dot: "参拜红点" }
            HubTab { name: "吃鸡"; label: "葡萄"; icon: "grapes"; dot: "吃鸡红点" }
            HubTab { name: "月卡"; icon: "moon" }
            HubTab { name: "行舟"; label: "寻宝"; icon: "treasure-map"; dot: "行舟红点"; gated: true }
            HubTab { name: "练功"; icon: "high-kick"; gated: true }
            HubTab { name: "闭关"; icon: "meditation"; dot: "闭关红点"; gated: true }
            HubTab { name: "侠客行"; label: "仙岛"; icon: "island"; dot: "仙岛红点" }
            HubTab { name: "掌门诀"; label: "御兽决"; icon: "spell-book"; gated: true }
            HubTab { name: "棋局"; label: "藏宝神龛"; icon: "temple-gate" }
            HubTab { name: "财神到"; icon: "gold-stack" }
            HubTab { name: "钱庄"; icon: "two-coins" }
            HubTab { name: "指点"; icon: "pointing" }
            HubTab { name: "高人传授"; icon: "monk-face" }
            HubTab { name: "隐世铁匠"; icon: "anvil-impact" }
            HubTab { name: "侠义商店"; label: "岚誉商店"; icon: "shop" }
            HubTab { name: "神秘兑换"; icon: "trade" }
            HubTab { name: "开区冲关"; icon: "podium-winner" }
            HubTab { name: "赞助返利"; icon: "receive-money" }
            HubTab { name: "香香商店"; icon: "incense"; gated: true }
            HubTab { name: "龙脉"; icon: "sea-dragon"; gated: true }
            HubTab { name: "真气交换"; label: "真气阁"; icon: "fluffy-swirl"; gated: true }
            HubTab { name: "升级奖励"; icon: "upgrade" }
            HubTab { name: "累计消费"; icon: "coins-pile" }
            HubTab { name: "郡主出游"; label: "仙子出游"; icon: "fairy" }
            HubTab { name: "消费排行"; label: "盘古助力"; icon: "podium" }
            HubTab { name: "累计赞助"; icon: "gems" }
            HubTab { name: "单笔赞助"; icon: "cut-diamond" }
            HubTab { name: "充值商店"; label: "天外天"; icon: "sun-cloud" }
            HubTab { name: "公主商店"; label: "圣女商店"; icon: "lotus" }
            HubTab { name: "许愿台"; icon: "falling-star" }
            HubTab { name: "跨服血战"; label: "跨服爬塔"; icon: "pagoda" }
            HubTab { name: "女娲补天"; icon: "stone-stack" }
            HubTab { name: "蝶谷医圣"; icon: "butterfly" }
            HubTab { name: "狂欢活动"; label: "三界狂欢"; icon: "firework-rocket" }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.edge; color: Theme.gold }
    }
}
