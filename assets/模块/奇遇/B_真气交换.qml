import QtQuick
import Engine
import "../../kit"
import "../真气"

HubPage {
    id: page
    title: "真气阁"
    header: Button { name: "查看说明按钮"; label: "说明"; quiet: true }

    // The qi given up, and what the exchange costs.
    Card {
        Row {
            width: parent.width
            spacing: 24

            Pressable {
                name: "选择消耗真气"
                width: 170
                height: 170

                Picture { anchors.fill: parent; source: "图集/真气底图/2" }
                Label { anchors.centerIn: parent; size: Theme.hugeText; color: Theme.brightGold; text: "+" }
            }
            Column {
                width: parent.width - 194
                spacing: 12
                anchors.verticalCenter: parent.verticalCenter

                Label { name: "真气名字"; width: parent.width; size: Theme.largeText; text: "放入真气" }
                Row {
                    spacing: 12

                    Caption { text: "转换消耗"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "T价格"; source: "pic/yuanbao"; width: 200; text: "1000" }
                }
            }
        }
    }

    // The kinds on offer. Each button lights its first child when chosen.
    Card {
        Heading { text: "选择想要的真气" }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: 14

            Repeater {
                model: [[43, "极攻闪避"], [44, "极防命中"], [45, "极攻暴击"], [46, "极防格档"], [47, "极攻命中"], [48, "极防法"],
                        [49, "极攻防"], [50, "极攻法"], [51, "极攻血"], [52, "极攻防暴"], [53, "极攻格挡"], [54, "极攻破招"],
                        [55, "极防血"], [56, "极防暴击"], [57, "极防防暴"], [58, "极防闪避"], [59, "极防破招"], [60, "极法血"],
                        [61, "极法暴击"], [62, "极法防暴"], [63, "极法命中"], [64, "极法闪避"], [65, "极法破招"], [66, "极法格档"]]
                Button {
                    name: "真气种类" + modelData[0]
                    label: modelData[1]
                    call: "选择兑换真气"
                    argument: modelData[0]
                    quiet: true
                    width: 232

                    Group {
                        name: "选中"
                        tag: ""
                        shown: false
                        anchors.fill: parent

                        Box { anchors.fill: parent; anchors.margins: -6; radius: 20; color: "transparent"; border { width: 5; color: Theme.brightGold } }
                    }
                }
            }
        }
    }
    Actions { Button { name: "确认交换按钮"; label: "确认转换"; width: 360 } }

    Later {
        Dialog {
            name: "消耗真气面板"
            title: "放入真气"
            closeName: "关闭选择消耗按钮"
            cardWidth: 1040

            PagedList {
                source: 7003
                rows: 4
                emptyText: "还没有可以转换的真气"
                row: QiRow { Button { name: "选择消耗真气"; label: "放入"; x: parent.width - 200; y: 67; width: 176 } }
            }
        }
    }
    Later {
        Dialog {
            name: "说明详情"
            title: "真气阁说明"
            closeName: "关闭说明详情按钮"

            HelpText {
                text: "1. 放入一件自己的真气，再选择想要的真气种类，即可将其转换为该种真气。\n\n"
                    + "2. 转换只消耗紫灵石：未进阶的真气1000，一阶2000，二阶4000，三阶8000。\n\n"
                    + "3. 已被灵兽装备的真气须先卸下，不可转换为相同种类的真气。"
            }
        }
    }
}
