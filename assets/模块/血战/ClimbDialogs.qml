import QtQuick
import Engine
import "../../kit"

// The dialogs that both towers have.
Item {
    id: dialogs
    property string rules
    property string skipLabel
    // Places, and their 蓝灵石 on the first difficulty.
    readonly property var prizes: [["第1名", 200], ["第2至3名", 120], ["第4至10名", 60], ["第11至20名", 30]]

    component Line: Label { width: parent.width; centred: true }

    Later {
        Dialog {
            name: "血战说明详情"; title: "规则"; closeName: "关闭血战说明详情按钮"
            HelpText { text: dialogs.rules }
        }
    }
    Later {
        Dialog {
            name: "获得奖励详情"; title: "额外奖励"; closeName: "关闭奖励详情按钮"
            HelpText { text: "本关标有「额外奖励」的对手，击败后除本关所得之外，另得血战碎片，数量与该队的得星倍数相同。\n\n额外奖励每隔数关出现一次，落在哪一队由天意而定。" }
        }
    }
    Later {
        Dialog {
            name: "查看奖励页面"; title: "排名奖励"; closeName: "关闭查看奖励页面"
            Actions {
                Tab { name: "查看地榜奖励按钮"; label: "地榜" }
                Tab { name: "查看天榜奖励按钮"; label: "天榜" }
            }
            Repeater {
                model: ["地榜奖励页面", "天榜奖励页面"]
                Stack {
                    id: board
                    readonly property int difficulty: index + 1
                    name: modelData
                    Repeater {
                        model: dialogs.prizes
                        Well {
                            height: 96
                            Label { x: 40; anchors.verticalCenter: parent.verticalCenter; text: modelData[0]; color: Theme.brightGold }
                            Label { x: 500; anchors.verticalCenter: parent.verticalCenter; text: "蓝灵石 ×" + modelData[1] * board.difficulty }
                        }
                    }
                    Caption { width: parent.width; centred: true; text: "按难度" + "壹贰"[index] + "的名次结算，次日以传书送达" }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "跳过昨日关卡页面"; title: "跳过关卡"; closeName: "关闭跳过关卡按钮"
            Line { name: "T跳过关卡"; size: Theme.titleText }
            Line { text: "跳过的关卡照样得星"; color: Theme.muted }
            Actions {
                Button { name: "取消跳过关卡按钮"; label: "从头挑战"; quiet: true }
                Button { name: "看广告跳过关卡按钮"; label: dialogs.skipLabel }
            }
        }
    }
    Later {
        Dialog {
            name: "撤退提示"; title: "撤退"; closeName: ""
            Line { text: "撤退将结束本轮挑战，加成随之清空。" }
            Actions {
                Button { name: "取消撤退"; label: "继续挑战"; plain: true }
                Button { name: "确认撤退"; label: "确认撤退" }
            }
        }
    }
    Later {
        Dialog {
            name: "加强属性页面"; title: "加强属性"; closeName: ""
            Actions {
                spacing: 56
                Label { name: "T已闯过几关" }
                Label { name: "T当前得星1" }
                Label { name: "T剩余得星1"; color: Theme.brightGold }
            }
            Bonuses { suffix: "1" }
            Actions {
                spacing: Theme.gap
                Repeater {
                    model: [3, 15, 30]
                    Pressable {
                        name: "选择加强属性" + (index + 1)
                        width: 260; height: 360
                        Well { anchors.fill: parent; border { width: Theme.edge; color: Theme.gold } }
                        Picture { name: "可选"; tag: ""; x: 28; y: 280; size: 52 }
                        Picture { name: "IMG加强属性" + (index + 1); x: 50; y: 28; size: 160 }
                        Line { y: 204; text: "+" + modelData + "%"; size: Theme.titleText; color: Theme.good }
                        Label { x: 92; y: 284; text: "耗" + modelData + "星" }
                    }
                }
            }
        }
    }
    Later {
        Panel {
            name: "血战结算页面"
            shown: false

            Dialog {
                name: "血战胜利页面"; title: "闯关成功"; closeName: ""; cardWidth: 760
                Actions { Picture { size: 220; source: "图集/胜利失败图/0" } }
                Panel {
                    name: "评价"
                    width: parent.width; height: 96
                    Actions {
                        Repeater {
                            model: 3
                            Icon { name: "星" + index; size: 96; icon: "round-star"; tint: Theme.brightGold }
                        }
                    }
                }
                Actions { Stat { label: "得星"; name: "T胜利得星"; size: Theme.titleText; color: Theme.brightGold } }
                Line { name: "T血战战斗回合" }
                Column {
                    width: parent.width
                    Line { name: "T提示1"; color: Theme.muted }
                    Line { name: "T提示2"; color: Theme.muted }
                }
                Actions { Button { name: "确认血战胜利按钮"; label: "继续" } }
            }
            Dialog {
                name: "血战失败页面"; title: "止步于此"; closeName: ""; cardWidth: 800
                Actions { Picture { size: 220; source: "图集/胜利失败图/1" } }
                Line { name: "T失败闯过关数" }
                Actions { Stat { label: "累计得星"; name: "T失败累计得星"; color: Theme.brightGold } }
                Actions { Button { name: "确认血战失败按钮"; label: "确定" } }
            }
            Dialog {
                name: "数据提示"; title: "提示"; closeName: ""
                Line { text: "战斗数据有误，请重新进入。" }
                Actions { Button { name: "确认数据提示"; label: "确定" } }
            }
        }
    }
}
