import QtQuick
import Engine
import "../../kit"

// The search for disciples of the first generation: three roads, each with its free searches, its price and the
// disciples that may be met on it. For a while after the start, two of them also bring souls of a featured disciple.
Page {
    id: page
    title: "寻访"
    closeName: "BTN_返回"

    // One road: where it leads, its countdown, its price and its buttons.
    component Road: Card {
        id: road
        property string key
        property string place
        property string blurb
        property int price
        property bool featured: false

        width: parent.width

        Row {
            width: parent.width
            spacing: Theme.gap

            Column {
                width: parent.width - (road.featured ? 160 + Theme.gap : 0)
                spacing: 10

                Heading { text: road.place }
                Paragraph { width: parent.width; text: road.blurb }
                Row {
                    spacing: Theme.gap
                    Label { name: "TEXT_" + road.key + "倒计时"; color: Theme.good }
                    Label { name: "TEXT_" + road.key + "元宝数"; text: "紫灵石 " + road.price; color: Theme.brightGold }
                }
            }
            Column {
                visible: road.featured
                spacing: 6

                Well {
                    width: 160; height: 160; radius: 80
                    visible: featuredButton.shown
                    Medallion {
                        id: featuredButton
                        name: "BTN_" + road.key + "活动头像"
                        anchors.centerIn: parent
                        label: "奇遇"
                        shown: false
                    }
                }
            }
        }
        Actions {
            spacing: Theme.gap
            Button { name: "BTN_" + road.key + "寻侠奖励"; label: "可遇弟子"; quiet: true; width: 280 }
            Button { name: "BTN_" + road.key + "寻侠"; label: "寻访"; width: 280 }
        }
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        Label {
            name: "TEXT_活动倒计时"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.brightGold
        }
        Road {
            key: "市井"; place: "市井"; price: 10
            blurb: "闹市之中常有乙、丙两等的侠客出没。每日可免费寻访五次。"
        }
        Road {
            key: "林间"; place: "林间"; price: 100; featured: true
            blurb: "山林幽深，偶有甲等高手隐居。每隔一分钟可免费寻访一次。"
        }
        Road {
            key: "巅峰"; place: "巅峰"; price: 300; featured: true
            blurb: "绝顶之上只见甲、乙两等的人物。每隔三分钟可免费寻访一次。"
        }
    }

    // A cell of the disciples that a road may bring.
    Component {
        id: prizeCell
        Well {
            anchors.fill: parent
            radius: Theme.radius
            // The row gives the disciple's id alone: its portrait shows who it is.
            Column {
                anchors.centerIn: parent
                spacing: 4
                Picture { name: "icon0"; tag: ""; size: 96 }
                Picture { source: number.text ? "Player/" + number.text : ""; size: 150; visible: !!number.text }
                Label { id: number; name: "id"; tag: ""; visible: false }
                Label { name: "name0"; tag: "" }
            }
        }
    }
    component Prizes: OlderList {
        width: parent.width
        height: 460
        oneLineNum: 4
        cellLength: 200
        cell: prizeCell
        点击监听方法: ["查看弟子信息"]
        emptyText: "暂无弟子"
    }

    Later {
        Dialog {
            name: "IMG_奖励乙丙父物体"
            title: "市井可遇弟子"
            closeName: "BTN_奖励丙返回"

            Actions {
                spacing: 16
                Tab { name: "BTN_市井乙弟子"; label: "乙级"; width: 200 }
                Tab { name: "BTN_市井丙弟子"; label: "丙级"; width: 200 }
            }
            Label { name: "TEXT_市井弟子概率"; color: Theme.brightGold }
            Prizes { name: "VSCR_市井乙弟子列表"; dataId: "乙弟子列表" }
            Prizes { name: "VSCR_市井丙弟子列表"; dataId: "丙弟子列表" }
        }
    }
    Later {
        Dialog {
            name: "IMG_奖励甲乙丙父物体"
            title: "林间可遇弟子"
            closeName: "BTN_奖励甲乙丙返回"

            Actions {
                spacing: 16
                Tab { name: "BTN_林间甲弟子"; label: "甲级"; width: 200 }
                Tab { name: "BTN_林间乙弟子"; label: "乙级"; width: 200 }
                Tab { name: "BTN_林间丙弟子"; label: "丙级"; width: 200 }
            }
            Label { name: "TEXT_林间弟子概率"; color: Theme.brightGold }
            Prizes { name: "VSCR_林间甲弟子列表"; dataId: "甲弟子列表" }
            Prizes { name: "VSCR_林间乙弟子列表"; dataId: "乙弟子列表" }
            Prizes { name: "VSCR_林间丙弟子列表"; dataId: "丙弟子列表" }
        }
    }
    Later {
        Dialog {
            name: "IMG_奖励甲乙父物体"
            title: "巅峰可遇弟子"
            closeName: "BTN_奖励甲乙返回"

            Actions {
                spacing: 16
                Tab { name: "BTN_巅峰甲弟子"; label: "甲级"; width: 200 }
                Tab { name: "BTN_巅峰乙弟子"; label: "乙级"; width: 200 }
            }
            Label { name: "TEXT_巅峰弟子概率"; color: Theme.brightGold }
            Prizes { name: "VSCR_巅峰甲弟子列表"; dataId: "甲弟子列表" }
            Prizes { name: "VSCR_巅峰乙弟子列表"; dataId: "乙弟子列表" }
        }
    }

    // What a search found.
    component Stats: Grid {
        id: stats
        property string prefix
        columns: 2
        columnSpacing: 60
        rowSpacing: 10
        Repeater {
            model: [["血量", "血属性"], ["攻击", "攻属性"], ["防御", "防属性"], ["内力", "内属性"]]
            Row {
                spacing: 16
                Caption { text: modelData[0] }
                Label { name: stats.prefix + modelData[1]; color: Theme.good }
            }
        }
    }
    Later {
        Dialog {
            name: "IMG_寻侠魂魄弹出框"
            title: "寻访所得"
            closeName: "BTN_招募魂魄详情关闭"

            Row {
                spacing: Theme.padding
                Well {
                    width: 220; height: 220; radius: 110
                    Picture { name: "IMG_奖励弟子头像"; anchors.centerIn: parent; size: 200 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Label { name: "TEXT_奖励弟子名字"; size: Theme.titleText; color: Theme.brightGold }
                    Row {
                        spacing: 12
                        Caption { text: "品质" }
                        Label { name: "TEXT_奖励弟子品质" }
                    }
                    Row {
                        spacing: 12
                        Caption { text: "所得" }
                        Label { name: "TEXT_奖励弟子魂魄" }
                    }
                }
            }
            Stats { prefix: "TEXT_奖励弟子" }
            Label { name: "TEXT_奖励魂魄数量"; color: Theme.brightGold }
            Label { name: "TEXT_奖励弟子银两" }
        }
    }

    // The featured disciple of a road, and its innate art.
    Button { name: "BTN_活动魂魄父物体关闭"; shown: false; plain: true; width: 1; height: 1 }
    Later {
        Dialog {
            name: "IMG_活动魂魄详情父物体"
            title: "奇遇弟子"
            closeName: "BTN_活动魂魄详情中关闭"

            Row {
                spacing: Theme.padding
                Well {
                    width: 200; height: 200; radius: 100
                    Picture { name: "IMG_活动魂魄图片"; anchors.centerIn: parent; size: 180 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Label { name: "TEXT_活动魂魄详情名字"; size: Theme.titleText; color: Theme.brightGold }
                    Row {
                        spacing: 12
                        Caption { text: "品质" }
                        Label { name: "TEXT_活动魂魄详情品质" }
                    }
                }
            }
            Grid {
                columns: 2
                columnSpacing: 60
                rowSpacing: 10
                Row { spacing: 16; Caption { text: "血量" } Label { name: "TEXT_活动魂魄详情血量"; color: Theme.good } }
                Row { spacing: 16; Caption { text: "攻击" } Label { name: "TEXT_活动魂魄详情攻击力"; color: Theme.good } }
                Row { spacing: 16; Caption { text: "防御" } Label { name: "TEXT_活动魂魄详情防守"; color: Theme.good } }
                Row { spacing: 16; Caption { text: "内力" } Label { name: "TEXT_活动魂魄详情内力"; color: Theme.good } }
            }
            Paragraph { name: "TEXT_活动魂魄详情简介"; width: parent.width }
            Paragraph { width: parent.width; text: "活动期间在林间或巅峰寻访，每次可得此弟子魂魄一至四个。" }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_活动魂魄天赋武功"; label: "天赋武功"; quiet: true; width: 280 }
                Button { name: "BTN_活动魂魄详情返回"; label: "返回"; plain: true; width: 240 }
            }
        }
    }
    Button { name: "BTN_活动武功详情关闭1"; shown: false; plain: true; width: 1; height: 1 }
    Later {
        Dialog {
            name: "IMG_活动天赋武功父物体"
            title: "天赋武功"
            closeName: "BTN_活动武功详情关闭"

            Row {
                spacing: Theme.padding
                Well {
                    width: 160; height: 160; radius: Theme.radius
                    Picture { name: "IMG_活动武功图片"; anchors.centerIn: parent; size: 140 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Row { spacing: 12; Caption { text: "等级" } Label { name: "TEXT_活动武功等级" } }
                    Row { spacing: 12; Caption { text: "破招" } Label { name: "TEXT_活动武功破招"; color: Theme.muted } }
                }
            }
            Actions { Button { name: "BTN_活动武功详情返回"; label: "返回"; plain: true; width: 240 } }
        }
    }
}
