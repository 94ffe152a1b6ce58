import QtQuick
import Engine
import "../../kit"

// No cross: the bottom bar leads away, and the offer closes by itself when its day is over.
Page {
    title: "觉醒特惠"
    closeName: ""

    Panel {
        name: "整体面板"
        width: parent.width
        height: offer.height

        Column {
            id: offer
            width: parent.width
            spacing: Theme.gap

            Card {
                Label { name: "T礼包消失倒计时"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
                Caption { width: parent.width; align: Text.AlignHCenter; text: "传说灵兽魂魄与觉醒令限时特惠，发电成功后礼包放入背包" }
            }
            PagedList {
                source: 4407
                rows: 5
                spacing: 12
                emptyText: "特惠礼包已售罄"
                row: ListRow {
                    height: 196

                    Seal { x: 22; y: 23; size: 150; details: false; source: "图集/抽卡品质框图/0"; figure: "pic/觉醒特惠/礼包" }
                    Label { name: "礼包名称"; x: 196; y: 22; width: 520; size: Theme.largeText; color: Theme.brightGold }
                    Label { name: "物品描述"; x: 196; y: 82; width: 540; size: Theme.captionText }
                    Caption { name: "原价"; x: 196; y: 132; size: Theme.captionText }
                    Label { name: "售价"; x: 400; y: 128; color: Theme.good }
                    Button { name: "操作1"; label: "查看灵兽"; quiet: true; x: 776; y: 8; width: 210 }
                    Button { name: "操作0"; label: "发电购买"; x: 776; y: 100; width: 210 }
                }
            }
        }
    }

    Later {
        Dialog {
            id: detail
            name: "弟子详情面板"
            title: "灵兽详情"
            closeName: "关闭弟子详情按钮"
            cardWidth: 980
            spacing: 16

            Row {
                spacing: 20
                Label { name: "弟子名字"; size: Theme.largeText }
                Label { name: "弟子标签"; y: 6; color: Theme.muted }
                Label { name: "弟子性别"; y: 6; color: Theme.muted }
            }
            Paragraph { name: "T人物介绍" }
            Grid {
                columns: 4
                columnSpacing: 36
                Stat { label: "攻击"; name: "面板攻击"; size: Theme.captionText }
                Stat { label: "防御"; name: "面板防御"; size: Theme.captionText }
                Stat { label: "血量"; name: "面板血量"; size: Theme.captionText }
                Stat { label: "内力"; name: "面板内力"; size: Theme.captionText }
            }
            Divider {}
            Row {
                spacing: 8
                Caption { text: "天赋仙法"; size: Theme.captionText }
                Label { name: "T天赋武功"; size: Theme.captionText }
                Label { name: "T天赋武功类别"; size: Theme.captionText }
            }
            Caption { name: "T天赋武功介绍"; width: parent.width; wrap: true; size: Theme.captionText }
            Divider {}
            Caption { text: "缘分"; size: Theme.captionText }
            Grid {
                columns: 4
                columnSpacing: 24
                rowSpacing: 8
                Repeater { model: 7; Label { name: "缘分" + (index + 1); size: Theme.captionText; color: Theme.brightGold } }
                Label { name: "T无缘分"; shown: false; size: Theme.captionText; color: Theme.muted; text: "暂无缘分" }
            }
            Divider {}
            Repeater {
                model: 3
                Column {
                    width: detail.cardWidth - 88
                    visible: entryTitle.text !== ""
                    Label { id: entryTitle; name: "词条标题" + index; size: Theme.captionText; color: Theme.brightGold }
                    Caption { name: "词条描述" + index; width: detail.cardWidth - 88; wrap: true; size: Theme.smallText }
                }
            }
        }
    }
}
