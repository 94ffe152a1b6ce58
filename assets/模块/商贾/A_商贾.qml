import QtQuick
import Engine
import "../../kit"

Page {
    header: [
        Tab { name: "商贾tab"; label: "道具"; width: 260 },
        Tab { name: "礼包tab"; label: "礼包"; width: 260 },
        Item { width: 128; height: 1 },
        Button { name: "赞助按钮"; label: "赞助"; quiet: true; width: 200 }
    ]

    component Step: Button { quiet: true; width: 120 }

    PagedList {
        name: "商贾列表"
        source: 9001
        emptyText: "商贾还在路上，请稍后再来"
        row: Ware {
            leftName: "今日剩余次数"; priceName: "售价"; action: "购买"

            Caption { name: "T今日已购次数"; x: 186; y: 184; size: Theme.smallText }
        }
    }
    // The packs' tab, and the dialog, are built when they are first opened.
    Later {
        holds: "购买数量面板"
        Dialog {
            name: "购买数量面板"
            titleName: "购买物品名称"
            closeName: "关闭购买按钮"

            Actions { Seal { name: "购买物品图"; details: false } }
            Actions {
                spacing: 16

                Step { name: "jian10"; label: "-10" }
                Step { name: "jian1"; label: "－" }
                Well {
                    width: 220
                    height: Theme.touch

                    Label { name: "购买数量"; anchors.centerIn: parent; size: Theme.titleText; color: Theme.brightGold }
                }
                Step { name: "jia1"; label: "＋" }
                Step { name: "jia10"; label: "+10" }
            }
            Actions {
                spacing: 252

                Step { name: "jian100"; label: "-100"; width: 256 }
                Step { name: "jia100"; label: "+100"; width: 256 }
            }
            Actions {
                spacing: 6

                Picture { size: 48; source: "pic/jinyezi" }
                Label { size: Theme.largeText; text: "所需灵石" }
                Label { name: "购买价格"; size: Theme.largeText; color: Theme.brightGold }
            }
            Caption { width: parent.width; centred: true; text: "优先消耗蓝灵石，不足时消耗紫灵石" }
            Actions { Button { name: "确定购买按钮"; label: "确定购买"; width: 340 } }
        }
    }    Later {
        width: parent.width
        holds: "礼包列表"
        PagedList {
            name: "礼包列表"
            source: 9906
            shown: false
            emptyText: "暂时没有礼包出售"
            row: Ware {
                leftName: "T今日剩余次数"; priceName: "T售价"; action: "操作0"

                Label { id: vip; name: "VIP要求"; opacity: 0 }
                Badge { visible: Number(vip.text) > 1; x: 99 - width / 2; y: 184; text: "VIP" + vip.text; textColor: Theme.brightGold }
                Label { name: "T剩余时间"; x: 198; y: 184; size: Theme.smallText; color: Theme.brightGold }
                Stat { id: listPrice; name: "原价"; label: "原价"; x: 894 - width / 2; y: 20; size: Theme.smallText; color: Theme.muted }
                // As thick as an edge: a thinner line falls between the pixels of a small window in some rows.
                Rectangle { anchors.centerIn: listPrice; width: listPrice.width + 12; height: Theme.edge; color: Theme.cinnabar }
            }
        }
    }

    footer: Group {
        name: "礼包活动"
        components: "礼包C"
        shown: false
        width: parent.width
        height: 30

        Actions { Badge { name: "T剩余时间"; edged: false; text: "购得的礼包请到背包中打开" } }
    }
}
