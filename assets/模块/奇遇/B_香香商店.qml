import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "天元宝阁"

    // A wheel's line on the page: today's spins, the next price, and a single spin.
    component WheelCard: Card {
        id: wheel
        property string kind
        property string picture
        property string spin

        Row {
            width: parent.width
            spacing: 24

            Picture { id: face; size: 150; source: wheel.picture }
            Column {
                width: parent.width - face.width - go.width - 48
                spacing: 10

                Heading { text: wheel.kind + "转盘" }
                Stat { name: "T" + wheel.kind + "转盘今日次数"; label: "今日已转" }
                Row {
                    spacing: 12

                    Caption { text: "本次消耗"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "T" + wheel.kind + "本次消耗元宝"; source: "pic/yuanbao"; width: 180; height: 48 }
                }
            }
            Button { id: go; name: wheel.spin; label: "转一次"; width: 200; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    WheelCard { kind: "培养丹"; picture: "pic/道具图/3"; spin: "转培养丹按钮" }
    WheelCard { kind: "功力"; picture: "pic/奖励/8"; spin: "转功力按钮" }
    Actions {
        Button { name: "打开积分转盘按钮"; label: "天元转盘"; width: 320 }
        Button { name: "打开积分商店按钮"; label: "天元商店"; quiet: true; width: 320 }
    }
    HelpText {
        text: "每个转盘每日可转10次，首次免费，之后每次消耗的灵石逐渐增加。\n\n培养丹转盘产出培养丹，功力转盘产出功力点，"
            + "每次转动都能获得天元。\n\n天元可在天元商店兑换珍稀道具，部分商品每日、每周或终身限兑。"
    }

    // The wheel of the current kind: eight segments round the button that spins it.
    component Wheel: Panel {
        id: dial
        property string kind
        property var amounts
        property string picture

        width: parent.width
        height: 700

        Repeater {
            model: 8
            Item {
                readonly property real angle: Math.PI / 2 - index * Math.PI / 4

                x: dial.width / 2 + 260 * Math.cos(angle) - width / 2
                y: 340 - 260 * Math.sin(angle) - height / 2
                width: 160
                height: 160

                Picture { name: dial.kind + "高亮" + index; shown: false; anchors.centerIn: parent; size: 190; source: "pic/转盘高亮" }
                Lacquer { anchors.fill: parent; radius: width / 2 }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; size: 80; source: dial.picture }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 100; color: Theme.brightGold; text: "×" + dial.amounts[index] }
            }
        }
    }
    Later {
        Dialog {
            name: "积分转盘面板"
            title: "天元转盘"
            closeName: "关闭积分转盘按钮"

            Actions {
                Tab { name: "切换培养丹转盘按钮"; label: "培养丹"; width: 260 }
                Tab { name: "切换功力转盘按钮"; label: "功力"; width: 260 }
            }
            Item {
                width: parent.width
                height: 700

                Wheel { name: "培养丹转盘面板"; kind: "培养丹"; amounts: [3, 6, 3, 4, 2, 4, 1, 5]; picture: "pic/道具图/3" }
                Wheel { name: "功力转盘面板"; kind: "功力"; amounts: [2, 3, 6, 2, 1, 3, 5, 4]; picture: "pic/奖励/8"; shown: false }
                Button { name: "转转盘按钮"; label: "转"; size: Theme.hugeText; width: 200; height: 200; anchors.centerIn: parent }
            }
            Actions {
                spacing: 40

                Stat { name: "T转盘今日次数"; label: "今日已转" }
                Row {
                    spacing: 12

                    Caption { text: "本次消耗"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "T本次消耗元宝"; source: "pic/yuanbao"; width: 160; height: 48 }
                }
            }
            Actions {
                Chip { name: "T剩余元宝"; source: "pic/yuanbao"; width: 240 }
                Chip { name: "T剩余金叶"; source: "pic/jinyezi"; width: 240 }
                Button {
                    name: "一键五次按钮"; label: "   连转五次"; quiet: true; width: 300

                    Box {
                        x: 30; width: 40; height: 40; radius: 8; anchors.verticalCenter: parent.verticalCenter
                        color: Theme.well
                        border { width: 2; color: Theme.gold }
                    }
                    Label { name: "勾选"; tag: ""; x: 32; width: 40; centred: true; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold; text: "✓" }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "转盘结果页面"
            title: "转盘所得"
            closeName: "关闭转盘结果页面"
            cardWidth: 700

            Label { name: "T转盘所得"; width: parent.width; centred: true; wrap: true; size: Theme.largeText; color: Theme.brightGold }
        }
    }

    // The points shop. Each good's line reports its index when pressed.
    Later {
        Dialog {
            name: "积分商店面板"
            title: "天元商店"
            closeName: "关闭积分商店按钮"
            cardWidth: 1000

            Actions {
                Picture { size: 56; source: "pic/天元" }
                Label { name: "T剩余香囊"; color: Theme.brightGold }
            }
            Panel {
                name: "商品父物体"
                width: parent.width
                height: goods.height

                Grid {
                id: goods
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                spacing: 14

                Repeater {
                    model: ["pic/道具图/2", "pic/道具图/51", "pic/道具图/66", "pic/道具图/3", "pic/道具图/41",
                            "pic/道具图/52", "pic/道具图/3", "pic/道具图/53", "pic/道具图/70", "pic/奖励/19"]
                    Pressable {
                        name: "商品" + index
                        call: "点击兑换道具"
                        argument: index
                        width: 440
                        height: 160
                        scale: pressed ? 0.97 : 1

                        Lacquer { anchors.fill: parent }
                        Picture { name: "图"; tag: ""; x: 16; y: 22; size: 116; source: modelData }
                        Label { name: "限制"; tag: ""; x: 148; y: 110; width: 280; size: Theme.smallText; color: Theme.good }
                        Label { name: "名字"; tag: ""; x: 148; y: 16; width: 280 }
                        Row {
                            x: 148; y: 62
                            spacing: 6

                            Picture { size: 40; source: "pic/天元" }
                            Label { name: "价格"; tag: ""; size: Theme.captionText; color: Theme.brightGold }
                        }
                    }
                }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "道具信息页面"
            titleName: "T道具详情name"
            closeName: "关闭道具信息按钮"
            cardWidth: 800

            Paragraph { name: "T道具简介"; width: parent.width }
            Actions {
                Picture { size: 56; source: "pic/天元" }
                Label { name: "T售价"; size: Theme.largeText; color: Theme.brightGold }
            }
            Actions { Button { name: "购买道具按钮"; label: "兑换"; width: 300 } }
        }
    }
}
