import QtQuick
import Engine
import "../../kit"

// Strengthening one item of the first generation: every press raises its level by one, two or three.
Page {
    title: "打造"
    closeName: "BTN_返回"

    Plate {
        width: parent.width
        height: 760

        Box { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 300; height: width; radius: width / 2; color: Theme.brightGold; opacity: 0.08 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 220; icon: "anvil"; tint: Theme.gold }
        Label { name: "TEXT_装备名字"; anchors.horizontalCenter: parent.horizontalCenter; y: 380; size: Theme.titleText; color: Theme.brightGold }
        Well {
            x: 60; y: 460; width: parent.width - 2 * x; height: 150

            Row {
                anchors.centerIn: parent
                spacing: 60
                Label { name: "TEXT_装备品质"; size: Theme.largeText }
                Label { name: "TEXT_装备等级"; size: Theme.largeText }
                Label { name: "TEXT_装备加成"; size: Theme.largeText; color: Theme.good }
            }
        }
        Actions {
            y: 650
            width: parent.width
            Button { name: "BTN_强化"; label: "强化"; size: Theme.largeText; width: 380; height: 96 }
        }
    }
    Card {
        width: parent.width
        Heading { text: "打造须知" }
        Paragraph { width: parent.width; size: Theme.captionText; text: "· 强化不耗银两，每次必定成功。" }
        Paragraph { width: parent.width; size: Theme.captionText; text: "· 寻常强化升一级；暴击升两级；超暴击可连升三级。" }
    }

    Later {
        Dialog {
            name: "强化obj"
            title: "强化结果"
            closeName: "BTN_关闭强化"

            Label { name: "TEXT_强化显示"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.hugeText; color: Theme.brightGold }
            Well {
                width: parent.width
                height: 250
                Column {
                    anchors.centerIn: parent
                    spacing: 16
                    Label { name: "TEXT_强化等级显示"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText }
                    Label { name: "TEXT_强化数值显示"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText; color: Theme.good }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 36
                Label { name: "TEXT_装备名字1"; color: Theme.brightGold }
                Row { spacing: 8; Caption { text: "品质" } Label { name: "TEXT_装备品质1" } }
                Row { spacing: 8; Caption { text: "等级" } Label { name: "TEXT_装备等级1" } }
                Label { name: "TEXT_装备加成1"; color: Theme.good }
            }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_关闭强化1"; label: "返回"; plain: true; width: 240 }
                Button { name: "BTN_继续强化"; label: "继续强化"; width: 300 }
            }
        }
    }
}
