import QtQuick
import Engine
import "../../kit"

// The breakthrough of one disciple of the first generation, and the martial realm that it deepens.
Page {
    title: "突破"
    closeName: "BTN_返回"

    Actions {
        spacing: 16
        Tab { name: "BTN_打开突破页面"; label: "突破"; width: 240 }
        Tab { name: "BTN_打开武学自悟界面"; label: "武学境界"; width: 240 }
    }

    Group {
        name: "突破页"
        width: parent.width
        height: column.height

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Card {
                width: parent.width

                Row {
                    spacing: Theme.padding

                    Well {
                        width: 200; height: 200; radius: 100

                        Picture { name: "IMG_突破人物头像"; anchors.centerIn: parent; size: 180 }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12

                        Label { name: "TEXT_突破弟子名字"; size: Theme.titleText; color: Theme.brightGold }
                        Label { name: "TEXT_突破弟子品质" }
                        Label { name: "TEXT_突破弟子拥有数量"; color: Theme.muted }
                    }
                }
            }
            Row {
                spacing: Theme.gap

                Card {
                    width: (column.width - Theme.gap) / 2

                    Heading { text: "当前" }
                    Label { name: "TEXT_武学层次" }
                    Label { name: "TEXT_当前潜力" }
                    Caption { text: "突破所得" }
                    Gains { name: "突破当前属性Grid" }
                }
                Card {
                    width: (column.width - Theme.gap) / 2

                    Heading { text: "突破之后" }
                    Label { name: "TEXT_武学下级层次" }
                    Label { name: "TEXT_当前下级潜力" }
                    Caption { text: "本次可得" }
                    Gains { name: "突破下层属性Grid" }
                }
            }
            Card {
                width: parent.width

                Label { name: "TEXT_所需魂魄"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText }
                Actions { Button { name: "BTN_突破"; label: "突破"; width: 320 } }
            }
        }
    }
    Card {
        name: "武学境界页"
        shown: false
        width: parent.width

        Heading { text: "武学境界" }
        Paragraph {
            text: "弟子每突破一层，武学境界便深一重：潜力随之增长，攻击、防御、血量与内力也各有所得。"
        }
        Paragraph {
            text: "突破所需的魂魄逐层递增。寻访或招募时遇到已有的弟子，所得魂魄便可用于突破。"
        }
    }
}
