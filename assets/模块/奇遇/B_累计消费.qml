import QtQuick
import Engine
import "../../kit"

// The cumulative-spending event: four gifts along a bar of the period's spending, each claimed once.
HubPage {
    id: page
    title: "累计消费"

    readonly property var goals: [4000, 10000, 20000, 40000]
    // Where each threshold stands on the bar, which is not even.
    readonly property var marks: [0.1, 0.37, 0.6517, 1.0]

    Card {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "本期累计消费紫灵石"; size: Theme.text }
            Label { name: "T当前累计消费"; size: Theme.largeText; color: Theme.brightGold }
        }
        Label { name: "T活动倒计时"; width: parent.width; centred: true; size: Theme.captionText }
    }
    Plate {
        id: track
        height: 300

        Repeater {
            model: 4

            Milestone {
                name: "礼包" + index
                tag: ""
                grade: index + 2
                goal: page.goals[index]
                call: "礼包预览"
                argument: index
                x: 84 + page.marks[index] * 840 - width / 2
                y: 40
            }
        }
        Slider { name: "S累计消费"; x: 84; y: 210; width: 840; color: Theme.gold }
        Caption { x: 84; y: 252; width: 840; centred: true; size: Theme.smallText; text: "点击礼包可预览其中的奖励" }
    }
    Repeater {
        model: 4

        Plate {
            height: 132

            Picture { x: 24; y: 22; size: 88; source: "图集/宝箱" + (index + 2) + "图/0" }
            Label { x: 136; y: 18; text: "累计消费满" + page.goals[index] + "紫灵石"; color: Theme.brightGold }
            Caption { x: 136; y: 74; text: "可领取第" + ["一", "二", "三", "四"][index] + "份礼包"; size: Theme.smallText }
            Button { name: "领取累计消费礼包" + (index + 1); labelName: "T领取礼包" + (index + 1); label: "领取"; x: parent.width - 220; y: 22; width: 196 }
            Panel {
                name: "已领取_" + (index + 1)
                shown: false
                x: 8
                y: 70

                Badge { text: "已领取"; rotation: -12; color: Theme.jade; size: Theme.captionText }
            }
        }
    }

    Later {
        Dialog {
            name: "礼包预览"; title: "礼包内容"; closeName: "关闭礼包预览"

            Cells { name: "预览父物体"; columns: 4; spacing: 24 }
            Caption { width: parent.width; centred: true; text: "点击装备或仙法可查看详情" }
        }
    }
    Prototype {
        Group {
            name: "预览预制体"
            shown: false
            width: 190
            height: 280

            Pressable {
                name: "预览详情"
                tag: ""
                components: "查看物品详情"
                call: "查看详情"
                property int detailKind: -1
                property int detailId: -1
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150

                Seal { name: "品质图"; tag: ""; anchors.fill: parent; details: false }
                Picture { name: "徽记"; tag: ""; shown: false; anchors.fill: parent }
            }
            Label { name: "预览名字"; tag: ""; y: 160; width: parent.width; centred: true; wrap: true; size: Theme.smallText }
            Label { name: "预览数量"; tag: ""; y: 236; width: parent.width; centred: true; size: Theme.smallText; color: Theme.muted }
        }
    }
}
