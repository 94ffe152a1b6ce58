import QtQuick
import Engine
import "../../kit"

// The sky-mending event: what the player has spent, what it will bring back, and how long is left.
HubPage {
    id: page
    title: "女娲补天"
    header: Button { name: "查看活动说明按钮"; label: "说明"; quiet: true; width: 160; height: 88 }

    Card {
        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 200; icon: "stone-stack"; tint: Theme.brightGold }
        Paragraph { align: Text.AlignHCenter; text: "天穹崩裂，五色石难寻。\n活动期间消耗紫灵石助女娲补天，活动结束后按累计消耗返还灵玉与岚誉点。" }
        Label { name: "T活动结束时间"; width: parent.width; centred: true; color: Theme.brightGold }
    }
    Plate {
        height: 260

        Column {
            x: Theme.padding
            y: 30
            width: parent.width - 2 * Theme.padding
            spacing: 26

            Stat { label: "本期累计消耗紫灵石"; name: "T累计消费元宝"; size: Theme.largeText }
            Stat { label: "预计返还灵玉"; name: "T预计返还灵玉"; size: Theme.largeText; color: Theme.brightGold }
            Stat { label: "预计返还岚誉点"; name: "T预计返还岚誉点"; size: Theme.largeText; color: Theme.brightGold }
        }
    }
    Actions { Button { name: "查看奖励按钮"; label: "返还档位"; width: 360 } }

    Later {
        Dialog {
            name: "查看奖励页面"
            title: "返还档位"
            closeName: "关闭查看奖励页面"

            Column {
                id: tiers
                width: parent.width
                spacing: 12

                Repeater {
                    // The least spent, and the share of it returned in 灵玉.
                    model: [["100000", "30%"], ["50000", "22%"], ["20000", "17%"], ["5000", "10%"]]
                    Plate {
                        required property var modelData
                        width: tiers.width
                        height: 100
                        Label { x: 30; height: parent.height; text: "累计消耗" + modelData[0] + "紫灵石"; size: Theme.captionText }
                        Label { x: parent.width - width - 30; height: parent.height; text: "返还" + modelData[1] + "灵玉"; color: Theme.brightGold }
                    }
                }
            }
            Caption { width: parent.width; centred: true; text: "另按累计消耗的10%返还岚誉点，不足5000紫灵石不返灵玉" }
        }
    }
    Later {
        Dialog {
            name: "活动说明详情"
            title: "活动说明"
            closeName: "关闭活动说明详情按钮"

            HelpText { text: "1. 活动期间在任意玩法中消耗的紫灵石都计入累计消耗。\n2. 累计消耗达到档位即按比例返还灵玉，档位越高比例越高，只按最高的一档计算。\n3. 岚誉点按累计消耗的10%返还，不设门槛。\n4. 活动结束后，返还的灵玉与岚誉点通过传音发放，请留意查收。" }
        }
    }
}
