import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "境界修炼"

    Card {
        Label { name: "T当前境界"; width: parent.width; centred: true; size: Theme.titleText; color: Theme.brightGold; text: "炼气前期·一重" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Icon { size: 44; source: "pic/练功/功力" }
            Stat { label: "库存功力"; name: "T库存功力"; color: Theme.brightGold }
        }
    }

    // The master sits in the middle; the power points gather round.
    Item {
        id: field
        width: parent.width
        height: 560

        Picture { anchors.centerIn: parent; size: 300; source: "pic/练功/打坐" }
        Panel {
            name: "功力点父物体"
            anchors.fill: parent

            Repeater {
                model: 30
                Picture {
                    readonly property real angle: index * 2.39996
                    readonly property real reach: 190 + (index % 6) * 14
                    name: "功力点" + index
                    tag: ""
                    shown: false
                    size: 76
                    x: field.width / 2 + Math.cos(angle) * reach * 1.9 - width / 2
                    y: field.height / 2 + Math.sin(angle) * reach - height / 2
                    source: "pic/练功/功力点"
                }
            }
        }
    }

    Panel {
        name: "开始练功"
        width: parent.width
        height: startCard.height

        Card {
            id: startCard
            Paragraph {
                text: "宗主静坐练功，修为随时辰渐长，吐纳亦可助长进度。每至一成进度便凝出一颗功力点，收取即得功力。"
                    + "进度圆满后提升境界，自炼气至道祖，共十一大境界。"
            }
        }
    }
    Later {
        width: parent.width
        Panel {
            name: "已开启练功页面"
            shown: false
            width: parent.width
            height: openCard.height

            Card {
                id: openCard
                Item {
                    width: parent.width
                    height: 92

                    Bar { name: "进度条"; y: 8; width: parent.width; height: 38 }
                    Label { name: "T进度"; y: 10; width: parent.width; centred: true; size: Theme.captionText }
                    Label { name: "T进度百分比"; y: 54; size: Theme.captionText; color: Theme.muted }
                    Row {
                        anchors.right: parent.right
                        y: 54
                        spacing: 8
                        Caption { text: "本重吐纳"; size: Theme.captionText }
                        Label { name: "T吐纳次数"; size: Theme.captionText }
                    }
                }
                Divider {}
                Grid {
                    id: bonuses
                    columns: 2
                    rowSpacing: 6

                    Repeater {
                        model: [["血量", "T血量加成"], ["攻击", "T攻击加成"], ["防御", "T防御加成"], ["内力", "T内力加成"],
                            ["暴击", "T暴击加成"], ["防暴", "T防暴加成"], ["命中", "T命中加成"], ["闪避", "T闪避加成"],
                            ["格挡", "T格挡加成"], ["破招", "T破招加成"]]
                        Item {
                            width: openCard.width / 2 - 44
                            height: 44
                            Stat { x: 40; label: modelData[0] + "加成"; name: modelData[1]; size: Theme.captionText }
                        }
                    }
                }
            }
        }
    }

    footer: Card {
        Bar { name: "吐纳长按进度"; fill: 0; visible: breathe.shown; width: parent.width; height: 22; color: Theme.azure }
        Actions {
            Button { name: "收取功力按钮"; label: "收取功力"; quiet: true; shown: false; width: 300 }
            Button { name: "练功按钮"; label: "开始练功"; width: 300 }
            Button { id: breathe; name: "吐纳按钮"; label: "长按吐纳"; shown: false; width: 300; components: "练功吐纳Point" }
            Button { name: "提升境界按钮"; label: "提升境界"; shown: false; width: 300 }
        }
    }
}
