import QtQuick
import Engine
import "../../kit"

// Reached from the main campaign as well as from the hub, so it stands on its own, with a way back.
Page {
    id: page
    title: "开区冲关"

    Card {
        Paragraph { align: Text.AlignHCenter; text: "新区开启，群雄逐鹿。活动期间闯过指定名山即可领取冲关奖励，冲关最远的三大门派将名列榜首。" }
        Label { name: "T活动结束倒计时"; width: parent.width; centred: true; color: Theme.brightGold }
    }
    Actions {
        spacing: 16
        Tab { name: "通关奖励按钮"; label: "冲关奖励"; width: 300 }
        Tab { name: "排名奖励按钮"; label: "冲关排行"; width: 300 }
    }

    Panel {
        name: "通关奖励页面"
        width: parent.width
        height: page.bodyHeight - 420

        ScrollView {
            anchors.fill: parent
            Stack { name: "通关奖励父物体"; spacing: 14 }
        }
        Prototype {
            Plate {
                name: "通关奖励预制体"
                shown: false
                width: page.width - 2 * Theme.margin
                height: 170

                Caption { x: 28; y: 20; text: "闯过名山" }
                Label { name: "通关山"; tag: ""; x: 28; y: 70; width: 300; size: Theme.largeText; color: Theme.brightGold }
                Picture { x: 330; y: 45; size: 80; source: "pic/道具图/3" }
                Caption { x: 420; y: 30; text: "培养丹" }
                Label { name: "培养丹数量"; tag: ""; x: 420; y: 84 }
                Picture { x: 550; y: 45; size: 80; source: "pic/玄玉" }
                Caption { x: 636; y: 30; text: "碧玉" }
                Label { name: "银两数量"; tag: ""; x: 636; y: 84 }
                Button {
                    name: "领取通关奖励"
                    tag: ""
                    call: "领取通关奖励"
                    label: "领取"
                    x: parent.width - width - 24
                    y: (parent.height - height) / 2
                    width: 180
                }
            }
        }
    }

    Later {
        width: parent.width
        Panel {
            name: "排名奖励页面"
            shown: false
            width: parent.width
            height: page.bodyHeight - 420

            Column {
                width: parent.width
                spacing: 20

                Repeater {
                    model: [["第一名", "crown"], ["第二名", "laurel-crown"], ["第三名", "ribbon-medal"]]

                    Pressable {
                        required property var modelData
                        required property int index

                        name: "排名" + index
                        call: "查看门派阵容方法"
                        argument: index
                        width: page.width - 2 * Theme.margin
                        height: 200

                        Lacquer { anchors.fill: parent }
                        Icon { x: 30; y: 40; size: 120; icon: modelData[1] }
                        Caption { x: 180; y: 26; text: modelData[0] }
                        Label { name: "T排名名字" + index; x: 180; y: 80; width: 420; size: Theme.largeText }
                        Label { name: "T排名等级" + index; x: 620; y: 26; width: 300 }
                        Label { name: "T排名山" + index; x: 620; y: 90; width: 300; color: Theme.brightGold }
                    }
                }
                Card { Caption { width: parent.width; align: Text.AlignHCenter; text: "点击门派可查看其阵容，活动结束后排名奖励通过传书发放" } }
            }
        }
    }
}
