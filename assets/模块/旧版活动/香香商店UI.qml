import QtQuick
import Engine
import "../../kit"

// Xiangxiang's shop: two wheels paid in ingots, each spin bringing sachets, and an exchange where sachets buy goods.
Page {
    title: "香香商店"
    closeName: "BTN_返回"
    closeCall: "CloseUI"

    Card {
        name: "积分商店页面"
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/swap-bag"; size: 170 }
            }
            Paragraph {
                width: parent.parent.width - 220 - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: "转动积分转盘可得香囊，每座转盘每日十次，首转免费。香囊可在香香处兑换各色宝物。"
            }
        }
        Actions {
            spacing: 24
            Button { name: "积分转盘入口"; call: "打开积分转盘页面"; label: "积分转盘" }
            Button { name: "兑换入口"; call: "打开香香商店兑换"; label: "香囊兑换"; quiet: true }
        }
    }

    Later {
        Dialog {
            name: "积分转盘页面"
            title: "积分转盘"
            closeName: ""

            Row {
                spacing: 16
                Tab { name: "培养丹转盘标签"; call: "打开培养丹转盘"; label: "培养丹转盘" }
                Tab { name: "功力转盘标签"; call: "打开功力转盘"; label: "功力转盘" }
            }
            Stack {
                name: "培养丹转盘页面"
                spacing: 12
                Row {
                    spacing: 24
                    Picture { source: "icon/pill"; size: 120 }
                    Paragraph { width: 680; anchors.verticalCenter: parent.verticalCenter; text: "转出培养丹，每转一次另得香囊。" }
                }
                Actions { Button { name: "培养丹转动"; call: "培养丹_转"; label: "转动" } }
            }
            Stack {
                name: "功力转盘页面"
                shown: false
                spacing: 12
                Row {
                    spacing: 24
                    Picture { source: "icon/biceps"; size: 120 }
                    Paragraph { width: 680; anchors.verticalCenter: parent.verticalCenter; text: "转出功力，每转一次另得香囊。" }
                }
                Actions { Button { name: "功力转动"; call: "功力_转"; label: "转动" } }
            }
            Divider {}
            Label { name: "T转盘今日次数"; color: Theme.brightGold }
            Row {
                spacing: 16
                Caption { text: "本次消耗元宝"; width: 260; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "T本次消耗元宝" }
            }
            Row {
                spacing: 16
                Caption { text: "本次获得香囊"; width: 260; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "T每次获取香囊" }
            }
            Row {
                spacing: 24
                Chip { name: "T剩余元宝"; source: "pic/yuanbao"; width: 300; color: Theme.well }
                Chip { name: "T剩余金叶子"; source: "pic/jinyezi"; width: 300; color: Theme.well }
            }
            Row {
                spacing: 24
                Button {
                    name: "一键五次开关"; call: "切换一键五次"; label: "一键五次"; plain: true; width: 300
                    Picture { name: "一键五次图标"; source: "icon/check-mark"; size: 48; shown: false; x: 12; anchors.verticalCenter: parent.verticalCenter }
                }
                Button {
                    name: "跳过动画开关"; call: "切换跳过动画"; label: "跳过动画"; plain: true; width: 300
                    Picture { name: "跳过动画图标"; source: "icon/check-mark"; size: 48; shown: false; x: 12; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Actions { Button { name: "关闭积分转盘"; call: "关闭积分转盘页面"; label: "返回"; plain: true } }
        }
    }

    Later {
        Dialog {
            name: "香香兑换页面"
            title: "香囊兑换"
            closeName: ""
            cardWidth: 1000

            Label { name: "T当前拥有香囊"; color: Theme.brightGold }
            Cells {
                name: "香香商品Content"
                columns: 3
                spacing: 12
                Repeater {
                    model: [
                        { n: "培养丹", i: "pill", l: "" },
                        { n: "银两袋", i: "coins", l: "" },
                        { n: "精炼石", i: "gems", l: "" },
                        { n: "闭关卷轴", i: "scroll-quill", l: "" },
                        { n: "体力丹", i: "health-potion", l: "" },
                        { n: "金叶子", i: "gold-stack", l: "" },
                        { n: "许愿宝牒", i: "tied-scroll", l: "" },
                        { n: "五级精炼材料", i: "fire-gem", l: "" },
                        { n: "神秘武动礼盒", i: "chest", l: "限兑一次" },
                        { n: "甲级弟子魂魄", i: "lotus", l: "" },
                        { n: "六级精炼材料", i: "gem-pendant", l: "限兑一次" },
                        { n: "易筋丹", i: "medicine-pills", l: "" }
                    ]
                    Pressable {
                        name: "商品" + index
                        call: "点击商品"
                        argument: index
                        width: 296; height: 250
                        Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.well; border { width: Theme.edge; color: Theme.hairline } }
                        Picture { name: "图标"; tag: ""; source: "icon/" + modelData.i; size: 96; anchors.horizontalCenter: parent.horizontalCenter; y: 14 }
                        Label { name: "名字"; tag: ""; text: modelData.n; width: 280; centred: true; x: 8; y: 116; size: Theme.captionText }
                        Label { name: "兑换限制"; tag: ""; text: modelData.l; width: 280; centred: true; x: 8; y: 158; size: Theme.smallText; color: Theme.muted }
                        Label { name: "价格"; tag: ""; width: 280; centred: true; x: 8; y: 196; size: Theme.smallText; color: Theme.brightGold }
                    }
                }
            }
            Actions { Button { name: "关闭兑换"; call: "关闭香香商店兑换"; label: "返回"; plain: true } }
        }
    }

    Later {
        Dialog {
            name: "道具信息页面"
            title: "宝物详情"
            closeName: ""

            Row {
                spacing: 24
                Picture { name: "道具详情icon"; source: "icon/swap-bag"; size: 140 }
                Column {
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Label { name: "T道具详情name"; text: "香香的宝物"; color: Theme.brightGold }
                    Paragraph { name: "T道具详情简介"; width: 560; text: "以香囊兑换，兑换次数用尽后须待下一期。" }
                }
            }
            Row {
                spacing: 16
                Caption { text: "售价(香囊)"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "T道具售价"; color: Theme.brightGold }
            }
            Actions {
                spacing: 24
                Button { name: "关闭详情"; call: "关闭道具详情"; label: "取消"; plain: true }
                Button { name: "兑换"; call: "购买商品"; label: "兑换" }
            }
        }
    }
}
