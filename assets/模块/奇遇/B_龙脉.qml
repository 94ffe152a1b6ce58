import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "龙脉寻宝"
    // The board's cells take this tint inside the secret chamber.
    readonly property string 密室颜色: Theme.ember

    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { anchors.centerIn: parent; size: 560; source: "pic/龙脉/龙脉" }
    }
    footer: Card {
        Paragraph {
            align: Text.AlignHCenter
            text: "龙脉之上灵宝遍地，每探一次便沿脉前行数步，停在哪一格，便得哪一格的宝物。\n行至足够步数，更有密室开启，内藏奇珍。"
        }
        Actions { Button { name: "进入探宝按钮"; label: "进入龙脉"; size: Theme.largeText; width: 420; height: 110 } }
    }

    Later {
        Panel {
            name: "探宝页面"
            shown: false
            parent: page
            y: Theme.topBar + Theme.hubTabs
            width: page.width
            height: page.height - y - Theme.bottomBar

            Lacquer {}
            Row {
                x: Theme.margin
                y: 24
                spacing: 28

                Row {
                    spacing: 12

                    Caption { name: "T牛羊皮纸"; size: Theme.captionText; height: held.height }
                    Label { id: held; name: "T牛羊皮纸num" }
                }
                Stat { label: "灵石:"; name: "T元宝num" }
                Stat { label: "灵玉:"; name: "T金叶子num" }
            }
            Button { name: "今日得宝按钮"; label: "今日得宝"; quiet: true; size: Theme.captionText; x: parent.width - width - Theme.margin; y: 4; width: 200; height: 88 }
            Item {
                x: (parent.width - 1008) / 2
                y: 104
                width: 1008
                height: 1008

                Panel {
                    name: "探宝列表"
                    anchors.fill: parent

                    Repeater { model: 20; VeinCell { number: index } }
                }
                Picture { anchors.centerIn: parent; size: 520; opacity: 0.18; source: "pic/龙脉/龙脉" }
                Column {
                    x: 190
                    y: 190
                    width: 628
                    spacing: 18

                    Label { name: "T密室距离"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
                    Label { name: "T今日密室触发"; width: parent.width; centred: true }
                    Label { name: "T探宝步数"; width: parent.width; height: 60; centred: true; size: Theme.titleText; color: Theme.brightGold }
                    Item {
                        width: parent.width
                        height: 110

                        Button { name: "密室按钮"; label: "进入密室"; shown: false; anchors.centerIn: parent; width: 360; height: 110; size: Theme.largeText }
                        Button { name: "增加密室次数按钮"; label: "观看视频 密室+1"; quiet: true; shown: false; anchors.centerIn: parent; width: 440; height: 100 }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8

                        Caption { text: "每次消耗" }
                        Item {
                            width: cost.width
                            height: cost.height

                            Caption { id: cost; name: "T牛羊皮纸1" }
                            Caption { x: 4 * Theme.captionText + 2; text: "1"; color: Theme.brightGold }
                        }
                        Caption { text: "或" }
                        Caption { name: "T元宝需求文字"; color: Theme.brightGold }
                        Caption { text: "灵石" }
                    }
                }
            }
            Actions {
                y: parent.height - height - 30

                Button { name: "退出探宝按钮"; label: "离开密室"; plain: true; width: 260; height: 110 }
                Button { name: "探10次按钮"; label: "探宝十次"; quiet: true; width: 300; height: 110; size: Theme.largeText }
                Button { name: "探宝按钮"; label: "探宝"; width: 340; height: 110; size: Theme.titleText }
            }
        }
    }

    Later {
        Dialog {
            name: "密室崩塌提示"
            title: "密室崩塌"
            closeName: ""

            Paragraph { align: Text.AlignHCenter; text: "密室地动山摇，轰然崩塌！\n训练师已被送回龙脉之上，再行三十五步，方能寻得下一间密室。" }
            Actions { Button { name: "确认密室崩塌"; label: "知道了" } }
        }
    }
    Later {
        Dialog {
            name: "今日得宝"
            title: "今日得宝"
            closeName: ""

            Repeater {
                model: [["灵玉", "金叶子"], ["碧玉", "银两"], ["闭关卷轴", "闭关卷轴"], ["行舟令", "行舟令"], ["参悟经验", "参悟经验"],
                    ["普通精炼材料包", "普通精炼材料包"], ["高级精炼材料包", "高级精炼材料包"], ["稀有精炼材料包", "稀有精炼材料包"]]
                Item {
                    width: 760
                    height: 56

                    Caption { x: 160; text: modelData[0]; size: Theme.text }
                    Label { name: "T今日得宝_" + modelData[1]; x: 560; width: 200; align: Text.AlignRight; color: Theme.brightGold }
                }
            }
            Actions { Button { name: "确定今日得宝按钮"; label: "确定" } }
        }
    }
}
