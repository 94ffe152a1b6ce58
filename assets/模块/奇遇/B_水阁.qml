import QtQuick
import "../../kit"

Page {
    title: "水阁"

    // The water-pavilion boxes of the day: the first for an advertisement, the next seven for spirit stones.
    Card {
        Row {
            width: parent.width
            spacing: 24

            Picture { id: box; size: 150; source: "pic/水阁/水阁匣" }
            Column {
                width: parent.width - box.width - buy.width - 48
                spacing: 10

                Heading { text: "水阁匣" }
                Caption { text: "开启可得秘诀令，用以兑换水阁秘诀" }
                Stat { name: "T今日水阁匣可购买次数"; label: "今日可购" }
                Row {
                    spacing: 12
                    height: 52

                    Caption { text: "本次价格"; anchors.verticalCenter: parent.verticalCenter }
                    Label { name: "T看广告免费"; text: "看广告免费"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
                    Picture { size: 44; source: "pic/yuanbao"; visible: price.visible; anchors.verticalCenter: parent.verticalCenter }
                    Label { id: price; name: "T购买水阁匣价格"; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Button { id: buy; name: "购买水阁匣按钮"; label: "开启"; width: 200; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    // Three manuals for the tokens, which change by themselves at the server's hour, or at once for spirit stones.
    Card {
        Row {
            width: parent.width
            spacing: 16

            Heading { text: "秘诀兑换"; width: 300 }
            Label { name: "T刷新水阁倒计时"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Repeater {
                model: 3
                Plate {
                    width: 300
                    height: 350

                    Picture { x: 90; y: 16; size: 120; source: "pic/星辰阁/秘诀" }
                    Label { name: "T秘诀名字" + index; x: 12; y: 144; width: 276; height: 84; wrap: true; centred: true }
                    Row {
                        x: 12; y: 288
                        spacing: 6

                        Picture { size: 40; source: "pic/水阁/秘诀令" }
                        Label { name: "T所需秘诀令" + index; height: 40; color: Theme.brightGold }
                    }
                    Button { name: "兑换秘诀" + index; label: "兑换"; x: 150; y: 276; width: 138 }
                }
            }
        }
        Actions {
            spacing: 40

            Label { name: "T剩余秘诀令"; color: Theme.brightGold }
            Row {
                spacing: 8

                Button { name: "刷新水阁按钮"; label: "立即刷新"; quiet: true; width: 260 }
                Chip { text: "20"; source: "pic/yuanbao"; width: 140; height: 52; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
