import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "隐世铁匠"
    header: Button { name: "查看隐世铁匠说明按钮"; label: "说明"; quiet: true }

    Card { Paragraph { width: parent.width; text: "深山铁匠隐居多年，能以两件旧兵熔铸一件神兵。选一件想要打造的装备吧。" } }
    Stack { name: "打造父物体"; width: parent.width; spacing: Theme.gap }

    // A recipe: the piece that it forges, whose name shows its details, and the press that chooses it.
    Prototype {
        Plate {
            name: "打造预制体"
            shown: false
            width: page.width - 2 * Theme.margin
            height: 200

            Seal { name: "装备图"; tag: ""; x: 24; y: 25; details: false }
            Pressable {
                name: "装备名"
                tag: ""
                components: "查看物品详情"
                call: "查看详情"
                property int detailKind: 0
                property int detailId: -1
                x: 196; y: 40; width: 500; height: 120

                Label { name: "名字"; tag: ""; width: parent.width; size: Theme.largeText }
                Caption { y: 64; text: "点击查看装备详情" }
            }
            Button { name: "打造"; tag: ""; label: "打造"; x: parent.width - 224; y: 56; width: 200 }
        }
    }

    // The chosen recipe: two pieces and the iron go in, one piece comes out.
    Later {
        Dialog {
            name: "打造页面"
            title: "打造装备"
            closeName: "关闭打造按钮"

            Actions {
                spacing: 24

                Column {
                    spacing: 8
                    Seal { name: "所需装备图1"; details: false }
                    Label { name: "打造所需装备1"; width: 200; centred: true; wrap: true }
                }
                Label { text: "+"; height: 150; size: Theme.hugeText; color: Theme.gold }
                Column {
                    spacing: 8
                    Seal { name: "所需装备图2"; details: false }
                    Label { name: "打造所需装备2"; width: 200; centred: true; wrap: true }
                }
            }
            Actions {
                spacing: 12

                Picture { size: 72; source: "pic/道具图/65" }
                Label { text: "天外陨铁"; height: 72; color: Theme.brightGold }
                Label { name: "T需要陨铁"; height: 72 }
            }
            Actions {
                Label { text: "↓"; size: Theme.hugeText; color: Theme.gold }
            }
            Actions {
                Column {
                    spacing: 8
                    Seal { name: "打造装备图"; details: false }
                    Label { name: "当前打造装备"; width: 240; centred: true; wrap: true; size: Theme.largeText }
                }
            }
            Actions { Button { name: "合成按钮"; label: "合成"; width: 320 } }
        }
    }
    Later {
        Dialog {
            name: "确认打造面板"
            title: "确认打造"
            closeName: ""
            cardWidth: 820

            Paragraph { name: "T确认打造文字"; width: parent.width }
            Actions {
                Button { name: "取消打造按钮"; label: "取消"; plain: true }
                Button { name: "确定打造按钮"; label: "打造" }
            }
        }
    }
    Later {
        Dialog {
            name: "隐世铁匠说明详情"
            title: "打造说明"
            closeName: "关闭隐世铁匠说明详情按钮"

            HelpText {
                text: "1. 每件神兵需两件指定装备与100个天外陨铁合成。\n\n"
                    + "2. 作为材料的装备须未被灵兽穿戴，且未曾强化（等级为1）。\n\n"
                    + "3. 合成后材料装备与天外陨铁将被消耗，新装备随即归入装备之中。\n\n"
                    + "4. 天外陨铁可在各类活动中获得。"
            }
        }
    }
}
