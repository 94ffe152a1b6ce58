import QtQuick
import Engine
import "../../kit"

// The viewing hall: six offers, each paid for watching a video; a dragon egg that every view brings nearer to
// hatching; and one redraw of the offers a day.
Page {
    id: page
    title: "观影堂"

    component Offer: Plate {
        id: cell
        property int position

        width: 316
        height: 400

        // Empty while the offer is none of the table's.
        Panel {
            name: "观影格" + cell.position
            anchors.fill: parent

            Seal { name: "商品品质图" + cell.position; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 150 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 188
                spacing: 10

                Caption { text: "数量" }
                Label { name: "T数量" + cell.position; color: Theme.brightGold }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 238
                spacing: 10

                Caption { text: "今日观看" }
                Label { name: "T观看次数" + cell.position }
            }
            Button { name: "观影领奖" + cell.position; label: "观看"; anchors.horizontalCenter: parent.horizontalCenter; y: 292; width: 240 }
        }
    }

    Item {
        width: parent.width
        height: page.bodyHeight

        Plate {
            width: parent.width
            height: 260

            Pressable {
                name: "龙蛋"
                x: 28
                y: 20
                width: 220
                height: 220

                Picture { anchors.centerIn: parent; size: 210; source: "pic/观影堂/龙蛋" }
            }
            Label { x: 280; y: 30; text: "龙蛋"; size: Theme.largeText; color: Theme.brightGold }
            Panel {
                name: "已孵化"
                shown: false
                x: 400
                y: 30

                Badge { text: "已孵化"; size: Theme.captionText; textColor: Theme.good }
            }
            Bar {
                name: "孵化进度条"
                x: 280
                y: 100
                width: parent.width - 280 - Theme.padding
                height: 44
                color: Theme.gold

                Label { name: "T孵化进度"; anchors.centerIn: parent; size: Theme.captionText; rimmed: true }
            }
            Paragraph {
                x: 280
                y: 160
                width: parent.width - 280 - Theme.padding
                size: Theme.smallText
                text: "每看一次视频，龙蛋便吸取些许灵气，灵气满90即可孵化。点龙蛋可看能孵出的灵兽。"
            }
        }

        Grid {
            id: offers
            x: (parent.width - width) / 2
            y: 290
            columns: 3
            spacing: 30

            Repeater {
                model: 6
                Offer { position: index }
            }
        }

        Plate {
            id: redraw
            y: offers.y + offers.height + 30
            width: parent.width
            height: 190

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: 24

                Caption { anchors.verticalCenter: parent.verticalCenter; text: "看一次视频可换一批，今日已换"; size: Theme.text }
                Label { name: "T刷新次数"; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
                Button { name: "刷新按钮"; label: "换一批"; quiet: true; width: 220 }
            }
        }

        // While the videos rest, each offer's button waits under its countdown; the redraw says it beneath. Built
        // when they first rest.
        Later {
            anchors.fill: parent
            Panel {
                name: "观影遮罩"
                shown: false
                anchors.fill: parent

                Node {
                    blocks: true
                    x: offers.x
                    y: offers.y
                    width: offers.width
                    height: offers.height

                    Grid {
                        columns: 3
                        spacing: 30

                        Repeater {
                            model: 6

                            Item {
                                width: 316
                                height: 400

                                Box {
                                    x: 28
                                    y: 288
                                    width: 260
                                    height: 96
                                    radius: Theme.smallRadius
                                    color: Theme.lacquerDeep
                                    border { width: 2; color: Theme.hairline }

                                    Label { name: "T观影倒计时" + index; anchors.centerIn: parent; size: Theme.captionText; color: Theme.muted }
                                }
                            }
                        }
                    }
                }
                Label {
                    name: "T观影倒计时6"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: redraw.y + 130
                    size: Theme.captionText
                    color: Theme.muted
                }
            }
        }

    }

    Later {
        Dialog {
            name: "特殊预览页面"; title: "龙蛋可孵化的灵兽"; closeName: "关闭特殊预览按钮"

            Cells { name: "特殊预览父物体"; columns: 4; spacing: 24 }
            Caption { width: parent.width; centred: true; text: "龙蛋孵化时，将从以上灵兽中得到一只" }
        }
    }

    Prototype { Seal { name: "特殊预览品质图"; shown: false; size: 170 } }
}
