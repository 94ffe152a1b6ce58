import QtQuick
import Engine
import "../../kit"

// The recharge mall: the time left, the sum sponsored, the outer room's five chests or the inner room's five, and
// the points shop.
HubPage {
    id: page
    title: "天外天"
    time: "night"
    header: Button { name: "查看充值商店规则"; label: "规则"; quiet: true }

    // One chest: pressed, it previews its rewards; claimed, it stands open.
    component Chest: Item {
        id: chest
        property string prefix
        property int place
        property int grade: place + 1

        width: 188
        height: 250

        Pressable {
            name: chest.prefix + "领取固定奖励" + chest.place
            call: "预览档位奖励"
            argument: chest.place + (chest.prefix ? 5 : 0)
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160
            source: `图集/宝箱${chest.grade}图/1`

            RedDot { name: chest.prefix + "宝箱红点" + chest.place; tag: "UI面板" }
        }
        Panel {
            name: chest.prefix + "已领取" + chest.place
            shown: false
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160

            Picture { anchors.fill: parent; size: 160; source: `图集/宝箱${chest.grade}图/2` }
            Badge { anchors.centerIn: parent; rotation: -12; color: Theme.jade; text: "已领" }
        }
        Label { name: "T" + chest.prefix + "固定档位" + chest.place; anchors.horizontalCenter: parent.horizontalCenter; y: 176; size: Theme.captionText; color: Theme.brightGold }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 214; size: Theme.smallText; text: "紫灵石" }
    }

    // A room: its five chests along a bar, and its door.
    component Room: Plate {
        id: room
        property string prefix
        property string door
        property string doorLabel

        width: parent.width
        height: 620

        Box { visible: room.prefix; anchors.fill: parent; radius: Theme.radius; color: Theme.ember; opacity: 0.18 }
        Heading { x: 0; y: 20; width: parent.width; text: room.prefix ? "内室" : "外室" }
        Row {
            x: (parent.width - width) / 2
            y: 100
            spacing: 8
            Repeater {
                model: 5
                Chest { required property int index; prefix: room.prefix; place: index; grade: room.prefix ? 5 : index + 1 }
            }
        }
        Bar {
            name: room.prefix + "进度条"
            x: Theme.padding
            y: 380
            width: parent.width - 2 * Theme.padding
            height: 44

            Label { name: "T" + room.prefix + "进度值"; anchors.centerIn: parent; size: Theme.captionText; rimmed: true }
        }
        Caption {
            x: Theme.padding; y: 446; width: parent.width - 2 * Theme.padding; wrap: true; centred: true
            text: room.prefix ? "内室宝箱全部领取后，宝箱重置，超出的赞助额度计入新一轮" : "领取外室全部宝箱后，可进入内室开启更珍贵的宝箱"
        }
        Button { name: room.door; label: room.doorLabel; quiet: true; x: (parent.width - width) / 2; y: 520; width: 300 }
    }

    Label { name: "T活动结束倒计时"; width: parent.width; centred: true; color: Theme.brightGold; rimmed: true }
    Label { name: "T累计充值灵石"; width: parent.width; centred: true; size: Theme.largeText; rimmed: true }
    Panel {
        name: "外室界面"
        width: parent.width
        height: 620
        Room { door: "进入内室按钮"; doorLabel: "进入内室" }
    }
    Later {
        width: parent.width
        Panel {
            name: "内室界面"
            shown: false
            width: parent.width
            height: 620
            Room { prefix: "内室"; door: "离开内室按钮"; doorLabel: "返回外室" }
        }
    }

    footer: Card {
        Paragraph { align: Text.AlignHCenter; text: "活动期间每赞助1紫灵石计入宝箱额度，\n领取宝箱另得蓝灵石，第五与第十宝箱再得天外天积分。" }
        Actions { Button { name: "进入商店按钮"; label: "积分商城"; width: 320 } }
    }

    Later {
        Dialog {
            name: "礼包预览"; title: "宝箱奖励"; closeName: "关闭礼包预览"; cardWidth: 960

            Caption { width: parent.width; centred: true; text: "以下奖励任选其一" }
            Stack { name: "预览父物体"; spacing: 10 }
            Prototype {
                Panel {
                    name: "预览预制体"
                    shown: false
                    width: 880
                    height: 100

                    Well { anchors.fill: parent }
                    Button { name: "奖励名字按钮"; labelName: "奖励名字"; plain: true; x: 16; y: 6; width: 420; height: 88 }
                    Label { name: "奖励数量"; x: 450; width: 200; height: parent.height; centred: true }
                    Button { name: "选择奖励按钮"; label: "领取"; x: 680; y: 6; width: 180 }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Caption { text: "另得蓝灵石"; size: Theme.text }
                Label { name: "T灵玉返利数量"; color: Theme.brightGold }
            }
            Panel {
                name: "积分返利"
                shown: false
                width: parent.width
                height: 56
                Row {
                    anchors.centerIn: parent
                    spacing: 12
                    Caption { text: "另得天外天积分"; size: Theme.text }
                    Label { name: "T积分返利数量"; color: Theme.brightGold }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "重置提示页面"; title: "宝箱重置"; closeName: "关闭重置提示按钮"; cardWidth: 800

            Paragraph {
                width: parent.width
                align: Text.AlignHCenter
                text: "十个宝箱已全部领取！\n宝箱已重置，超出第十宝箱额度的赞助\n将计入新一轮宝箱。"
            }
        }
    }
    Later {
        Dialog {
            name: "积分商城面板"; title: "天外天积分商城"; closeName: "关闭积分商城"; cardWidth: 1000

            Label { name: "T商店积分"; width: parent.width; centred: true; color: Theme.brightGold }
            PagedList {
                name: "商城列表"
                source: 4405
                rows: 4
                emptyText: "商城暂未上架"
                row: ListRow {
                    Label { name: "兑换物名字"; x: 28; y: 20; width: 640 }
                    Caption { name: "T简介"; x: 28; y: 70; width: 660; height: 80; wrap: true; size: Theme.smallText }
                    Label { name: "T兑换积分"; x: 28; y: 160; size: Theme.captionText; color: Theme.brightGold }
                    Caption { name: "T剩余兑换数量"; x: 400; y: 160 }
                    Button { name: "操作0"; label: "兑换"; x: 716; y: 66; width: 170 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "兑换面板"; title: "兑换数量"; closeName: ""; cardWidth: 800

            Label { name: "T所选商品"; width: parent.width; centred: true }
            Stepper { prefix: "兑换" }
            Actions {
                Button { name: "取消兑换按钮"; label: "取消"; plain: true }
                Button { name: "确定兑换按钮"; label: "兑换" }
            }
        }
    }
    Later {
        Dialog {
            name: "充值商店规则说明"; title: "活动规则"; closeName: "关闭充值商店详情按钮"

            HelpText {
                text: "一、活动期间累计赞助的紫灵石计入宝箱额度，达到宝箱所示额度即可开启。\n\n"
                    + "二、每个宝箱可从所列奖励中任选一份，同时另得蓝灵石；第五宝箱另得10000天外天积分，第十宝箱另得20000天外天积分。\n\n"
                    + "三、外室五个宝箱全部领取后方可进入内室。内室宝箱全部领取后宝箱重置，超出的赞助额度计入新一轮。\n\n"
                    + "四、天外天积分可在积分商城兑换道具。"
            }
        }
    }
}
