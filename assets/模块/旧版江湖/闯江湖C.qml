import QtQuick
import Engine
import "../../kit"

// The older adventure campaign: six chapters to a page, the ten stages of the chosen one, and the victory panel.
Page {
    id: page
    title: "江湖历险"
    closeName: "BTN_返回"
    closeCall: "关闭界面"

    Card {
        width: parent.width

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: 6
                Tab {
                    name: "大关选图" + index; labelName: "T大关名字" + index
                    width: 300; height: 88
                    call: "点击按钮"; argument: index
                }
            }
        }
        Actions {
            spacing: 20
            Button { name: "BTN_上一页"; label: "上一页"; plain: true; width: 200; call: "点击按钮"; argument: 11 }
            // The chapter whose stages are listed, which may lie on another page.
            Label { name: "T当前大关"; width: 280; centred: true; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
            Button { name: "BTN_下一页"; label: "下一页"; quiet: true; width: 200; call: "点击按钮"; argument: 12 }
        }
    }
    Column {
        id: stages
        width: parent.width
        spacing: 8
        Repeater {
            model: 10
            Plate {
                width: stages.width
                height: 96

                Label { name: "T小关名字" + index; x: Theme.padding; width: 180; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
                Caption { name: "T小关经验" + index; x: 230; anchors.verticalCenter: parent.verticalCenter }
                Caption { name: "T小关银两" + index; x: 420; anchors.verticalCenter: parent.verticalCenter }
                Badge { name: "T结果" + index; x: 620; anchors.verticalCenter: parent.verticalCenter; textColor: Theme.good }
                Button {
                    name: "BTN_挑战" + index; label: "挑战"
                    width: 190; height: 80
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    call: "点击按钮"; argument: 20 + index
                }
            }
        }
    }

    Later {
        Dialog {
            name: "战斗结果页面"
            components: "战斗管理器C"
            title: "战斗胜利"
            closeName: ""

            Group {
                width: parent.width
                height: 120
                Repeater {
                    model: ["惨胜", "小胜", "完爆"]
                    Label {
                        name: "胜利结果图" + (index + 1)
                        anchors.centerIn: parent
                        text: modelData
                        size: Theme.hugeText
                        color: index === 2 ? Theme.brightGold : Theme.paper
                        rimmed: true
                    }
                }
            }
            Stars { anchors.horizontalCenter: parent.horizontalCenter; lit: 3; size: 60 }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 40
                rowSpacing: 12
                Caption { text: "回合数" }
                Label { name: "T回合数" }
                Caption { text: "门派经验" }
                Label { name: "T经验获得"; color: Theme.good }
                Caption { text: "银两" }
                Label { name: "T银两获得"; color: Theme.brightGold }
            }
            Caption { text: "出战灵兽各得经验" }
            Group {
                name: "弟子经验获得列表"
                width: parent.width
                height: 80
                Row {
                    anchors.centerIn: parent
                    spacing: 16
                    Repeater {
                        model: 6
                        Well {
                            width: 120; height: 72
                            Label { name: "弟子经验" + index; tag: ""; anchors.centerIn: parent; color: Theme.good }
                        }
                    }
                }
            }
            Group {
                name: "弟子升级图列表"
                width: parent.width
                height: 0
                Repeater {
                    model: 6
                    Badge { name: "升级" + index; text: "升级" }
                }
            }
            Actions { Button { name: "BTN_胜利确定"; label: "确定"; width: 300; call: "关闭胜利面板" } }
        }
    }
}
