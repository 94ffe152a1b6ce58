import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "消费排行"
    header: Button { name: "查看活动说明按钮"; label: "说明"; quiet: true; width: 160; height: 88 }

    Card {
        Label { name: "T活动结束时间"; width: parent.width; centred: true; color: Theme.brightGold }
        Paragraph { align: Text.AlignHCenter; text: "活动期间消费紫灵石即可上榜，活动结束后按本期消费返还岚誉点与灵玉。" }
    }
    Plate {
        height: 420

        Caption { x: Theme.padding; y: 30; text: "本期累计消费紫灵石" }
        Label { name: "T累计消费元宝"; x: Theme.padding; y: 80; size: Theme.titleText; color: Theme.brightGold }
        Divider { x: Theme.padding; y: 180; width: parent.width - 2 * Theme.padding }
        Picture { x: Theme.padding; y: 220; size: 100; source: "pic/奖励/18" }
        Caption { x: Theme.padding + 120; y: 224; text: "预计返还岚誉点" }
        Label { name: "T预计返还岚誉点"; x: Theme.padding + 120; y: 276; size: Theme.largeText; color: Theme.brightGold }
        Picture { x: 500; y: 220; size: 100; source: "pic/钱庄/灵玉" }
        Caption { x: 620; y: 224; text: "预计返还灵玉" }
        Label { name: "T预计返还灵玉"; x: 620; y: 276; size: Theme.largeText; color: Theme.brightGold }
    }
    Actions {
        spacing: 24
        Button { name: "排行榜按钮"; label: "消费排行榜"; width: 340; height: 110 }
        Button { name: "查看奖励按钮"; label: "返还规则"; quiet: true; width: 300; height: 110 }
    }

    Later {
        Dialog {
            name: "排行榜页面"
            title: "消费排行榜"
            closeName: "关闭排行榜按钮"

            Item {
                width: parent.width
                height: 900

                ScrollView { id: rows; anchors.fill: parent; Stack { name: "排行榜父物体"; spacing: 12 } }
                EmptyNote { visible: rows.contentLength < 1; text: "尚无人上榜" }
            }
            Actions {
                Item {
                    width: 300
                    height: Theme.touch

                    Button { name: "刷新排名按钮"; labelName: "T刷新文字"; label: "刷新"; anchors.fill: parent }
                    Panel {
                        name: "刷新遮罩"
                        shown: false
                        anchors.fill: parent

                        Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.dim }
                    }
                }
            }
            Prototype {
                Plate {
                    name: "排行榜Prefab"
                    shown: false
                    width: 820
                    height: 150

                    Label { name: "排名"; tag: ""; x: 12; y: 46; width: 90; centred: true; size: Theme.titleText; color: Theme.brightGold }
                    Avatar { x: 110; y: 13; size: 124 }
                    Label { name: "门派名字"; tag: ""; x: 260; y: 28; width: 600 }
                    Caption { name: "消费金额"; tag: ""; x: 260; y: 88 }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "查看奖励页面"
            title: "返还规则"
            closeName: "关闭查看奖励页面"

            Paragraph { text: "活动结束后，按本期消费的紫灵石返还：" }
            Repeater {
                model: [["消费10万及以上", "返还30%灵玉"], ["消费5万至10万", "返还22%灵玉"], ["消费2万至5万", "返还17%灵玉"],
                    ["消费5千至2万", "返还10%灵玉"], ["消费不足5千", "不返还灵玉"]]
                Well {
                    required property var modelData
                    height: 90

                    Label { x: 28; y: 22; text: modelData[0] }
                    Label { x: 480; y: 22; text: modelData[1]; color: Theme.brightGold }
                }
            }
            Paragraph { text: "另按本期消费返还10%岚誉点，不论多少。" }
        }
    }

    Later {
        Dialog {
            name: "活动说明详情"
            title: "活动说明"
            closeName: "关闭活动说明详情按钮"

            Paragraph { text: "1.活动期间，训练师每消费1紫灵石，计1点消费。\n2.排行榜按本期消费排列，可查看排在自己之前与紧随其后的训练师。\n3.活动结束后，返还的岚誉点与灵玉通过传音发放，请留意查收。\n4.刷新排名需间隔两秒。" }
        }
    }

    Later {
        Dialog {
            name: "活动结束提示页面"
            title: "活动已结束"
            closeName: ""
            shown: false

            Paragraph { align: Text.AlignHCenter; text: "本期消费排行已结束，返还的岚誉点与灵玉将通过传音发放。" }
            Actions { Button { name: "确认活动结束按钮"; label: "确定" } }
        }
    }
}
