import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵兽进化"
    header: Button { name: "天性按钮"; label: "天性"; quiet: true }

    Plate {
        height: 264

        Seal { name: "品质图"; x: 32; y: 32; size: 200; details: false }
        Column {
            x: 264
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            Label { name: "弟子名字"; size: Theme.titleText; color: Theme.brightGold }
            Panel {
                name: "进化进度"
                width: 384; height: 60

                Cells {
                    name: "星父物体"
                    columns: 6; spacing: 4

                    Repeater {
                        model: 6
                        Icon {
                            name: "星位" + index; tag: ""; size: 60; icon: "round-star"; tint: Theme.stone
                            Icon { name: "星"; tag: ""; size: 60; icon: "round-star"; tint: Theme.brightGold }
                        }
                    }
                }
            }
            Row {
                visible: souls.text !== ""
                spacing: 36

                Label { id: souls; name: "拥有弟子魂魄"; size: Theme.captionText }
                Label { name: "当前潜力"; size: Theme.captionText }
            }
        }
    }
    Card {
        spacing: 8

        Repeater {
            model: ["一", "二", "三", "四", "五", "六"]
            Well {
                height: 148

                Icon { x: 30; y: 22; icon: "round-star"; tint: Theme.brightGold }
                Label { y: 90; width: 124; centred: true; size: Theme.captionText; text: modelData + "星" }
                Column {
                    x: 136; width: parent.width - x - 16
                    anchors.verticalCenter: parent.verticalCenter

                    Row {
                        spacing: 10

                        Picture { name: index === 5 ? "额外加成6级" : ""; size: 56; source: "图集/真气加成图/" + index % 4 }
                        Stat { name: "T额外成长" + index; label: "成长"; color: Theme.good; width: 280; y: 8 }
                        Picture { name: "额外二级" + index; width: 84; height: 56 }
                        Label { name: "T额外二级" + index; color: Theme.good; y: 8 }
                    }
                    Paragraph { name: "T天性词条" + index; visible: text !== ""; size: Theme.smallText }
                }
                Panel {
                    name: "遮罩" + index
                    shown: false
                    anchors.fill: parent

                    Well { anchors.fill: parent }
                    Icon { x: parent.width - 60; y: 16; size: 40; icon: "padlock"; tint: Theme.muted }
                }
            }
        }
    }
    footer: Actions { Button { name: "突破"; label: "进化"; size: Theme.largeText; width: 400; height: 96 } }

    Later {
        Dialog {
            name: "突破确认提示"
            title: "确认进化"
            closeName: "关闭突破确认提示按钮"
            cardWidth: 800

            Heading { name: "突破需要魂魄" }
            Label { name: "消耗弟子魂魄"; width: parent.width; centred: true }
            Label { name: "消耗等级魂魄精华"; width: parent.width; centred: true }
            Label { name: "T还差魂魄"; width: parent.width; centred: true; color: Theme.alarm }
            Actions {
                Pressable {
                    name: "优先使用等级魂魄精华按钮"
                    width: 400

                    Picture { size: Theme.touch; source: "图集/选中/1" }
                    Picture { name: "优先使用魂魄精华"; shown: false; size: Theme.touch; source: "图集/选中/0" }
                    Label { x: 100; anchors.verticalCenter: parent.verticalCenter; text: "优先使用万能精华" }
                }
            }
            Actions { Button { name: "确认突破按钮"; label: "确认进化"; width: 320 } }
        }
    }
}
