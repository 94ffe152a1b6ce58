import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "钱庄"
    header: Button { name: "钱庄详情按钮"; label: "详情"; quiet: true; width: 160; height: 88 }

    component Note: Plate {
        property string kind
        property string buyName
        property int price
        property int rebate

        width: 316
        height: 560

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 200; source: "pic/钱庄/" + parent.kind }
        Heading { y: 250; text: parent.kind }
        Caption { y: 320; width: parent.width; centred: true; text: "共返灵玉"; size: Theme.text }
        Label { y: 366; width: parent.width; centred: true; text: parent.rebate; size: Theme.largeText; color: Theme.brightGold }
        Button { name: parent.buyName; label: parent.price + "灵石"; x: 28; y: 440; width: parent.width - 56; height: 96 }
    }

    Panel {
        name: "购买钱票页面"
        width: parent.width
        height: page.bodyHeight

        Column {
            width: parent.width
            spacing: Theme.gap

            Card {
                Paragraph { align: Text.AlignHCenter; text: "钱庄开张七日，每位训练师可购买一张钱票。\n购得钱票后，训练师每升一阶等级，便可领取一笔灵玉返利。" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Caption { text: "剩余时间"; size: Theme.text }
                    Label { name: "T购买倒计时"; color: Theme.brightGold }
                }
            }
            Row {
                spacing: 30

                Note { kind: "铜票"; buyName: "购买铜票"; price: 1000; rebate: 3888 }
                Note { kind: "银票"; buyName: "购买银票"; price: 5000; rebate: 19888 }
                Note { kind: "金票"; buyName: "购买金票"; price: 10000; rebate: 39888 }
            }
        }
    }
    Later {
        width: parent.width
        Panel {
            name: "已购买钱票页面"
            shown: false
            width: parent.width
            height: page.bodyHeight

            Plate {
                height: parent.height

                Row {
                    x: Theme.padding
                    y: 24
                    spacing: 12

                    Caption { text: "已购"; size: Theme.text }
                    Label { name: "T钱票类型"; size: Theme.largeText; color: Theme.brightGold }
                    Caption { text: "，等级每到一阶可领一次返利"; size: Theme.text }
                }
                Panel {
                    name: "钱票父物体"
                    x: Theme.padding
                    y: 100
                    width: parent.width - 2 * Theme.padding

                    Repeater {
                        model: [10, 15, 20, 25, 30, 35, 40, 45]

                        Group {
                            name: "返利" + index
                            tag: ""
                            y: index * 132
                            width: 952
                            height: 120

                            Well { anchors.fill: parent }
                            Picture { x: 16; y: 16; size: 88; source: "pic/钱庄/灵玉" }
                            Label { x: 124; y: 16; text: "训练师等级达到" + modelData + "级" }
                            Row {
                                x: 124
                                y: 66
                                spacing: 10

                                Caption { text: "返还灵玉" }
                                Label { name: "T返利金额" + index; size: Theme.captionText; color: Theme.brightGold }
                            }
                            Button { name: "领取返利"; tag: ""; label: "领取"; shown: false; call: "领取返利方法"; argument: index; x: parent.width - width - 16; y: 16; width: 180; height: 88 }
                            Label { name: "已领取返利"; tag: ""; text: "已领取"; shown: false; x: parent.width - 196; width: 180; y: 38; centred: true; color: Theme.muted }
                        }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "钱庄详情页面"
            title: "钱庄规则"
            closeName: "关闭钱庄详情按钮"

            HelpText {
                text: "1. 钱庄开张七日，每位训练师限购一张钱票：铜票1000灵石，银票5000灵石，金票10000灵石，只可用紫灵石购买。\n"
                    + "2. 购得钱票后，训练师等级达到10、15、20、25、30、35、40、45级时，可各领取一次灵玉返利。\n"
                    + "3. 铜票共返灵玉3888，银票共返19888，金票共返39888。\n"
                    + "4. 钱庄打烊之后，已购钱票的返利仍可领取。"
            }
        }
    }
}
