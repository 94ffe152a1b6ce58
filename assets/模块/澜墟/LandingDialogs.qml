import QtQuick
import Engine
import "../../kit"

// The boss, chests, a teleport, a whole treasure map, and the day's gains.
Item {
    Later {
        Encounter {
            name: "挑战BOSS面板"
            title: "守护者现身"
            closeName: "取消挑战按钮2"
            emblem: "守护者"
            words: "沉睡的守护者已被惊醒。\n将它击败，便可踏入下一层澜墟。"

            Actions { Stat { label: "今日已挑战"; name: "T挑战次数" } }
            Actions {
                Button { name: "取消挑战按钮"; label: "稍后再来"; width: 300; plain: true }
                Button { name: "立即挑战按钮"; label: "立即挑战"; width: 300 }
            }
        }
    }
    Later {
        Encounter {
            name: "获取宝箱面板"
            title: "发现宝箱"
            closeName: ""
            emblem: "宝箱"
            words: "拨开荒草，一只古旧的宝箱露了出来。"

            Actions {
                Button { name: "放入包中按钮"; label: "放入包中"; width: 300; quiet: true }
                Button { name: "立即开启按钮"; label: "立即开启"; width: 300 }
            }
        }
    }
    Later {
        Encounter {
            name: "宝箱面板"
            title: "澜墟宝箱"
            closeName: "宝箱关闭按钮"
            emblem: choices.shown ? "大宝" : "宝箱"
            words: "箱中藏着三件宝物，只能取走其一。"

            Cells {
                id: choices
                name: "已开启宝箱父物体"

                Repeater { model: 3; Offer { name: "宝物" + index; buttonName: "领取宝箱" + index } }
            }
            Button { name: "开启宝箱按钮"; label: "开启宝箱"; width: 360; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Later {
        Encounter {
            name: "传送面板"
            title: "传送法阵"
            closeName: ""
            emblem: "传送"
            words: "脚下法阵亮起，可免费前往任意一格。\n持有月卡，还可将它化作传送令，留待日后。"

            Actions {
                Button { name: "稍后传送按钮"; label: "稍后传送"; width: 300; quiet: true }
                Button { name: "立即传送按钮"; label: "立即传送"; width: 300 }
            }
        }
    }
    Later {
        Encounter {
            name: "大宝事件激活提示"
            title: "宝藏现世"
            closeName: ""
            emblem: "藏宝图"
            words: "藏宝图终于拼合完整！\n快到「事件」中开启宝藏吧。"

            Actions { Button { name: "确认大宝事件激活"; label: "知道了"; width: 300 } }
        }
    }
    Later {
        Dialog {
            name: "今日得宝"
            title: "今日得宝"
            closeName: ""
            cardWidth: 760

            Repeater {
                model: [["金叶子", "获得蓝灵石"], ["银两", "获得碧玉"], ["宝箱", "发现宝箱"], ["事件", "遇到事件"], ["战斗", "经历战斗"], ["守护者挑战", "挑战守护者"]]

                Well {
                    height: 72

                    Caption { x: 28; anchors.verticalCenter: parent.verticalCenter; text: modelData[1] }
                    Label { name: "T今日得宝_" + modelData[0]; color: Theme.brightGold; anchors { right: parent.right; margins: 28; verticalCenter: parent.verticalCenter } }
                }
            }
            Actions { Button { name: "确定今日得宝按钮"; label: "确定"; width: 300 } }
        }
    }
}
