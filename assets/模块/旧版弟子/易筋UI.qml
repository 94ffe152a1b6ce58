import QtQuick
import Engine
import "../../kit"

// The eight stages of tendon changing of one disciple: which are unlocked, what a locked one needs, and the training
// of an unlocked one with the items put aside for it.
Page {
    title: "易筋"
    closeName: "BTN_返回"

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            Heading { text: "易筋八式" }
            Group {
                id: stages
                name: "易筋解锁Grid"
                width: parent.width
                height: 2 * 200
                Repeater {
                    model: ["第一式", "第二式", "第三式", "第四式", "第五式", "第六式", "第七式", "第八式"]
                    Pressable {
                        name: "式"; tag: ""
                        x: (index % 4) * stages.width / 4 + (stages.width / 4 - 150) / 2
                        y: Math.floor(index / 4) * 200
                        width: 150; height: 150
                        fit: "stretch"
                        Caption { text: modelData; anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter } }
                    }
                }
            }
        }
        Card {
            width: parent.width
            Row {
                spacing: Theme.gap
                Caption { text: "当前一式"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TEXT_易筋状态"; size: Theme.largeText; color: Theme.brightGold }
                Group {
                    name: "IMG_修炼完成"
                    shown: false
                    width: 220; height: 50
                    Label { text: "已修炼完成"; color: Theme.good }
                }
            }
            Stack {
                name: "招式领悟obj"
                shown: false
                spacing: 10
                Label { name: "TEXT_招式领悟" }
                Stack {
                    name: "招式满足条件Grid"
                    spacing: 8
                    Repeater {
                        model: 3
                        Label { name: "条件"; tag: "" }
                    }
                }
            }
            Actions { Button { name: "BTN_打开易筋修炼"; label: "修炼此式"; width: 300 } }
        }
        Card {
            width: parent.width
            Heading { text: "易筋所得" }
            Stack {
                name: "一级属性Grid"
                spacing: 8
                Repeater {
                    model: ["攻击", "防御", "血量", "内力"]
                    Group {
                        name: "行"; tag: ""
                        width: 420; height: 44
                        Group {
                            name: "格"; tag: ""
                            anchors.fill: parent
                            Row {
                                spacing: 16
                                Caption { name: "名"; tag: ""; width: 90; text: modelData }
                                Label { name: "值"; tag: ""; color: Theme.good }
                            }
                        }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "招式修炼obj"
            title: "招式修炼"
            closeName: "BTN_招式修炼返回"

            Label { name: "TEXT_易筋招式"; size: Theme.largeText; color: Theme.brightGold }
            Label { name: "TEXT_易筋招式条件" }
            Label { name: "TEXT_易筋招式层次" }
            Caption { text: "当前进度" }
            Bar { name: "IMG_修炼进度"; width: parent.width }
            Caption { text: "放入道具之后" }
            Bar {
                name: "IMG_添加修炼进度"
                width: parent.width
                color: Theme.azure
                Label { name: "TEXT_修炼进度"; anchors.centerIn: parent; size: Theme.captionText }
            }
            Stack {
                name: "content"
                spacing: 10
                Prototype {
                    Plate {
                        name: "修炼Item"
                        shown: false
                        components: "道具ItemC"
                        property var textNum: count
                        width: 832; height: 110
                        Column {
                            x: 24; anchors.verticalCenter: parent.verticalCenter
                            Label { name: "名字"; tag: ""; color: Theme.brightGold }
                            Caption { name: "经验"; tag: "" }
                        }
                        Row {
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            spacing: 16
                            Button { name: "减"; tag: ""; label: "-1"; plain: true; width: 100 }
                            Label { id: count; name: "数量"; tag: ""; width: 80; anchors.verticalCenter: parent.verticalCenter }
                            Button { name: "加"; tag: ""; label: "+1"; quiet: true; width: 100 }
                        }
                    }
                }
            }
            Row {
                spacing: 12
                Caption { text: "消耗银两" }
                Label { name: "TEXT_易筋消耗银两" }
            }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_易筋一键修炼"; label: "批量放入"; quiet: true; width: 260 }
                Button { name: "BTN_易筋修炼"; label: "修炼"; width: 260 }
            }
        }
    }
    Later {
        Dialog {
            name: "一键修炼面板"
            title: "批量放入"
            closeName: "BTN_关闭一键修炼面板"

            Label { name: "TEXT_拥有数量" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Caption { text: "放入数量"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TEXT_物品数量"; size: Theme.largeText }
            }
            Actions { Button { name: "BTN_加一物品数量"; label: "多放十个"; width: 280 } }
        }
    }
}
