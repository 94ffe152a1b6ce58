import QtQuick
import Engine
import "../../kit"

// The sect's level-up rewards: the next four unclaimed, each with its amount of 灵石 and a seal while the sect is
// below its level.
Page {
    id: page
    title: "升级奖励"
    closeName: "BTN_关闭"
    closeCall: "CloseUI"

    Card {
        width: parent.width
        Paragraph { text: "宗门每升一阶，便有灵石相赠。每份奖励只可领取一次，宗门等级未到的，暂不可领。" }
    }

    // child 0: the tag and its word; child 1 → 0 → 0: the amount.
    component Slot: Plate {
        property int index
        width: parent.width
        height: 170

        Group {
            name: "标签框"; tag: ""
            x: 24; y: 16; width: 84; height: 50
            Box { anchors.fill: parent; radius: 12; color: Theme.cinnabar; border { width: Theme.edge; color: Theme.brightGold } }
            Label { name: "标签"; tag: ""; anchors.centerIn: parent; bold: true; color: Theme.brightGold }
        }
        Group {
            name: "数量行"; tag: ""
            anchors.fill: parent
            Group {
                name: "数量框"; tag: ""
                x: 260; width: 300; height: parent.height
                Label { name: "数量"; tag: ""; anchors.verticalCenter: parent.verticalCenter; size: Theme.titleText; color: Theme.brightGold }
            }
            Picture { x: 130; source: "pic/yuanbao"; size: 110; anchors.verticalCenter: parent.verticalCenter }
            Button {
                name: "领取" + index; tag: ""; call: "领取奖励"; argument: index; label: "领取"; width: 220
                x: parent.width - width - 36; anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Repeater {
        model: 4
        Item {
            width: page.width - 2 * Theme.margin
            height: slot.height
            Slot { id: slot; name: "升级奖励" + index; index: model.index }
            // Only a sign: a claim below the level still goes to the server, which decides.
            Group {
                name: "不能领奖遮挡" + index
                x: 120; y: 20; width: 130; height: slot.height - 40
                Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.dim }
                Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } source: "icon/padlock"; size: 60 }
                Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } text: "未达等级"; size: Theme.smallText; color: Theme.muted }
            }
        }
    }

    footer: [
        Actions { Button { name: "查看全部奖励"; call: "奖励预览"; label: "全部奖励"; quiet: true } }
    ]

    Later {
        Dialog {
            name: "奖励预览页面"
            title: "全部升级奖励"
            closeName: ""

            Grid {
                columns: 2
                columnSpacing: 80
                rowSpacing: 12
                Repeater {
                    model: [[3, 50], [5, 60], [10, 100], [15, 300], [20, 400], [25, 500], [30, 600], [35, 700], [40, 800],
                            [45, 900], [50, 1000], [55, 1100], [60, 1300]]
                    Row {
                        spacing: 16
                        Caption { width: 150; text: modelData[0] + "级" }
                        Chip { source: "pic/yuanbao"; text: String(modelData[1]); width: 200; color: Theme.well }
                    }
                }
            }
            Actions { Button { name: "关闭奖励预览"; call: name; label: "知道了"; plain: true } }
        }
    }
}
