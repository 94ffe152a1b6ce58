import QtQuick
import "../../kit"

Page {
    title: "星辰阁"

    // The manual boxes of the day.
    Card {
        Row {
            width: parent.width
            spacing: 24

            Picture { id: box; size: 150; source: "pic/道具图/15" }
            Column {
                width: parent.width - box.width - buy.width - 48
                spacing: 10

                Heading { text: "凌霄阁秘诀匣" }
                Stat { name: "T购买次数"; label: "今日已购" }
                Row {
                    spacing: 12

                    Caption { text: "本次价格"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "T所需元宝"; source: "pic/yuanbao"; width: 200; height: 52 }
                }
            }
            Button { id: buy; name: "水阁匣购买"; label: "购买"; width: 200; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    // Four slots for the tokens, which change by themselves every three hours.
    Card {
        Row {
            width: parent.width
            spacing: 16

            Heading { text: "星辰兑换"; width: 300 }
            Caption { text: "距离自动换新"; anchors.verticalCenter: parent.verticalCenter }
            Label { name: "T水阁刷新倒计时"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 16

            Repeater {
                model: 4
                Plate {
                    name: "兑换格" + (index + 1)
                    tag: "UI面板"
                    shown: false
                    width: 462
                    height: 260

                    Picture { name: "水阁兑换道具图" + index; x: 20; y: 24; size: 120; source: "pic/道具图/13" }
                    Label { name: "水阁兑换道具name" + index; x: 156; y: 24; width: 290; height: 96; wrap: true; color: Theme.brightGold }
                    Stat { name: "水阁兑换道具num" + index; label: "数量"; x: 156; y: 124; size: Theme.captionText }
                    Row {
                        x: 20; y: 172
                        spacing: 6

                        Picture { size: 56; source: "pic/道具图/13" }
                        Label { name: "水阁兑换道具price" + index; height: 56; color: Theme.brightGold }
                    }
                    Button { name: "兑换按钮" + (index + 1); label: "兑换"; x: 262; y: 166; width: 180 }
                }
            }
        }
        Actions {
            spacing: 40

            Stat { name: "T水阁令"; label: "水阁令" }
            Stat { name: "T水阁刷新令"; label: "刷新令" }
            Button { name: "刷新兑换列表"; label: "立即换新"; quiet: true; width: 260 }
        }
    }
    Actions {
        Chip { name: "T元宝"; source: "pic/yuanbao"; width: 260 }
        Chip { name: "T金叶子"; source: "pic/jinyezi"; width: 260 }
    }
}
