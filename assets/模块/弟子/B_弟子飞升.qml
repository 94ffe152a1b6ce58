import QtQuick
import Engine
import "../../kit"

Page {
    id: page

    property int reached

    title: "灵兽飞升"
    time: "dusk"
    header: Button { name: "查看飞升说明按钮"; label: "说明"; quiet: true }

    Shrine { height: 660 }
    Card {
        Actions {
            spacing: 80

            Stat { name: "T飞升重数"; label: "飞升"; size: Theme.largeText }
            Stat { name: "突破等级"; label: "突破"; size: Theme.largeText }
        }
        Actions {
            spacing: 72

            Repeater {
                model: ["一重", "二重", "三重", "四重"]
                Column {
                    Icon { size: 128; icon: "sun-cloud"; tint: index < page.reached ? Theme.brightGold : Theme.stone }
                    Caption { width: 128; centred: true; text: modelData }
                }
            }
        }
        Divider {}
        Actions { Stat { name: "加成描述_三重"; label: "三重加成"; color: Theme.good } }
    }
    footer: Plate {
        height: 290

        Stack {
            name: "可飞升面板"
            y: 40
            spacing: 36

            Actions {
                Stat { name: "T突破要求"; label: "突破需"; width: 260; y: 10 }
                Caption { text: "舍利子"; height: 60 }
                Chip { name: "T舍利子需求"; source: "pic/道具图/77"; width: 260 }
            }
            Actions { Button { name: "飞升按钮"; label: "飞升"; size: Theme.largeText; width: 400; height: 110 } }
        }
        Stack { name: "满飞升面板"; shown: false; y: 116; Heading { text: "四重飞升，功德圆满" } }
    }

    Later {
        Dialog {
            name: "飞升说明详情"
            title: "飞升说明"
            closeName: "关闭飞升说明详情按钮"

            HelpText {
                text: "灵兽突破到一定次数后，可消耗舍利子飞升，共有四重。\n\n一重：突破10次，舍利子30枚。\n二重：突破15次，舍利子60枚。\n"
                    + "三重：突破20次，舍利子120枚。\n四重：突破25次，舍利子200枚。\n\n飞升至三重时，灵兽的两项成长得到提升。"
            }
        }
    }
}
