import QtQuick
import Engine
import "../../kit"

// The alliance shop: goods for contribution, merit and metal fragments, and the alliance tokens to work on.
Page {
    id: page
    title: "宗盟商店"
    time: "dusk"

    Actions {
        id: tabs
        Tab { name: "商店tab"; label: "商店"; width: 300 }
        Tab { name: "令牌tab"; label: "令牌"; width: 300 }
        Tab { name: "宝物tab"; label: "宝物"; width: 300; Badge { text: "未开"; x: parent.width - width + 8; y: -12 } }
    }
    Group {
        width: parent.width
        height: page.bodyHeight - y

        Plate {
            id: purse
            width: parent.width
            height: 130
            Row {
                anchors.centerIn: parent
                spacing: 40
                Stat { label: "贡献"; name: "T当前贡献点"; color: Theme.brightGold }
                Stat { label: "功勋"; name: "T当前功勋点"; color: Theme.brightGold }
                Stat { label: "金属碎片"; name: "T金属碎片"; color: Theme.brightGold }
            }
            Button { name: "打开面板_积分商城面板"; label: "?"; plain: true; width: Theme.touch; x: parent.width - width - 20; y: 21 }
        }
        PagedList {
            name: "商品列表"
            y: purse.height + Theme.gap
            width: parent.width
            source: 4406
            rows: 5
            emptyText: "商店暂未上架"
            row: ListRow {
                height: 190
                Panel { name: "有品质图"; x: 24; y: 24; width: 150; height: 150; Seal { name: "品质图" } }
                Panel { name: "无品质图"; x: 24; y: 24; width: 150; height: 150; Picture { name: "徽记"; size: 150 } }
                Label { name: "物品名"; x: 200; y: 28; width: 480 }
                Row {
                    x: 200; y: 90; spacing: 10
                    Label { name: "兑换价格"; color: Theme.brightGold }
                    Label { name: "货币名"; color: Theme.muted; size: Theme.captionText; y: 4 }
                }
                Row { x: 200; y: 142; spacing: 10; Caption { text: "可兑换" } Label { name: "兑换次数"; size: Theme.captionText } }
                Panel { name: "已解锁"; x: 740; y: 56; width: 220; height: Theme.touch; Button { name: "操作0"; label: "兑换"; width: 220 } }
                Panel { name: "未解锁"; x: 740; y: 56; width: 220; height: Theme.touch; Well { anchors.fill: parent; Label { name: "T解锁等级"; anchors.centerIn: parent; color: Theme.muted } } }
            }
        }
        Later {
            width: parent.width; height: parent.height
            Panel {
                name: "令牌页面"; shown: false
                width: parent.width; height: parent.height
                Lacquer {}
                Column {
                    x: Theme.padding; y: Theme.padding; width: parent.width - 2 * x; spacing: Theme.gap
                    Caption { width: parent.width; centred: true; text: "选择一块宗盟令牌，前往打造" }
                    PagedList {
                        name: "令牌列表"
                        source: 8009
                        rows: 6
                        emptyText: "还没有宗盟令牌"
                        row: ListRow {
                            height: 170
                            Picture { x: 24; y: 21; size: 128; source: "pic/奖励/22" }
                            Label { name: "令牌name"; x: 180; y: 22; width: 400; color: Theme.brightGold }
                            Row {
                                x: 180; y: 84; spacing: 30
                                Stat { name: "加固等级"; label: "加固"; size: Theme.captionText }
                                Stat { name: "血量加成"; label: "血量"; size: Theme.captionText }
                            }
                            Caption { name: "T装备于"; x: 180; y: 128; width: 400; size: Theme.smallText }
                            Button { name: "打造令牌按钮"; label: "打造"; x: parent.width - width - 24; y: 41; width: 200 }
                        }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "兑换面板"; title: "兑换数量"; closeName: ""; cardWidth: 800
            Label { name: "T所选商品"; width: parent.width; centred: true }
            Stepper { prefix: "兑换" }
            Actions {
                Button { name: "取消兑换按钮"; label: "取消"; plain: true }
                Button { name: "确定兑换按钮"; label: "兑换" }
            }
        }
    }
    Later {
        Dialog {
            name: "积分商城面板"; title: "宗盟货币"; closeName: "关闭积分商城"
            HelpText {
                text: "贡献：为宗盟出力所得，可兑换宗盟令牌等珍宝，打造令牌时加固亦需消耗。\n\n"
                + "功勋：随宗盟征战所得，可兑换精炼材料与宝箱钥匙。\n\n"
                + "金属碎片：熔炼所余的碎片，可兑换元气丹与炼形铁。\n\n"
                + "部分商品需宗盟达到一定等级方可兑换，限购商品兑换完后不再上架。"
            }
        }
    }
}
