import QtQuick
import Engine
import "../../kit"

// The older cultivation screen of one disciple: a roll moves points from one base stat to another, paid with
// training pills and potential, and the automatic run accepts the pairs ticked beforehand.
Page {
    id: page
    title: "培养"
    closeName: "BTN_返回"

    component Four: Grid {
        id: four
        property var names
        property var labels: ["血量", "攻击", "防御", "内力"]
        columns: 2
        columnSpacing: 60
        rowSpacing: 10
        Repeater {
            model: 4
            Row {
                spacing: 16
                Caption { text: four.labels[index] || ""; visible: !!four.labels[index] }
                Label { name: four.names[index]; color: Theme.good }
            }
        }
    }

    // Training: points move from one base stat to another, paid with training pills and potential.
    component Change: Row {
        property string stat
        property string key
        spacing: 10
        Picture { name: "IMG_" + key + "Icon"; size: 40 }
        Label { name: "TEXT_" + key + "T"; width: 90 }
    }
    Card {
        width: parent.width

        // Only its tint is read: a cleared arrow takes it.
        Picture { name: "IMG_背景"; source: "pic/背景"; shown: false }
        Label { name: "TEXT_弟子名字"; size: Theme.titleText; color: Theme.brightGold }
        Row {
            spacing: 48
            Label { name: "TEXT_弟子品质" }
            Label { name: "TEXT_弟子等级" }
            Label { name: "TEXT_弟子潜力" }
        }
        Grid {
            columns: 2
            columnSpacing: 40
            rowSpacing: 14
            Row { spacing: 12; Label { name: "TEXT_弟子血量"; width: 200 } Change { key: "Hp" } }
            Row { spacing: 12; Label { name: "TEXT_弟子攻击"; width: 200 } Change { key: "Atk" } }
            Row { spacing: 12; Label { name: "TEXT_弟子防守"; width: 200 } Change { key: "Def" } }
            Row { spacing: 12; Label { name: "TEXT_弟子内力"; width: 200 } Change { key: "Neil" } }
        }
        Label { name: "TEXT_培养类型" }
        Label { name: "TEXT_自动培养次数显示" }
        Actions {
            spacing: 16
            Tab { name: "BTN_普通培养一次"; label: "培养一次"; width: 260 }
            Tab { name: "BTN_普通培养十次"; label: "培养十次"; width: 260 }
        }
        Caption { text: "培养一次消耗培养丹5枚，培养十次消耗50枚；所得属性接受后方才生效。"; width: parent.width; wrap: true }
        Actions {
            spacing: Theme.gap
            Button { name: "BTN_自动培养"; label: "自动培养"; quiet: true; width: 260 }
            Button { name: "BTN_正式培养"; labelName: "字"; label: "培养"; width: 260 }
            Button { name: "BTN_培养放弃"; label: "放弃"; plain: true; width: 220; shown: false }
            Button { name: "BTN_培养接受"; label: "接受"; width: 220; shown: false }
        }
    }

    // Auto-training: its conditions, the run, and how it ended.
    Later {
        Dialog {
            name: "自动培养obj"
            title: "自动培养"
            closeName: "BTN_关闭自动培养"
            cardWidth: 980

            Label { name: "TEXT_自动培养类型"; width: parent.width; wrap: true }
            Four { names: ["TEXT_弟子血量自动", "TEXT_弟子攻击自动", "TEXT_弟子防守自动", "TEXT_弟子内力自动"]; labels: [] }
            Caption { text: "接受条件：增加的属性在前，减少的在后" }
            Group {
                id: toggles
                width: parent.width
                height: 4 * 76
                Repeater {
                    model: [[1, 2], [1, 3], [1, 4], [2, 1], [2, 3], [2, 4], [3, 1], [3, 2], [3, 4], [4, 1], [4, 2], [4, 3]]
                    Group {
                        property int 增加属性: modelData[0]
                        property int 减少属性: modelData[1]
                        name: "条件"; tag: ""
                        components: "自动培养按钮C"
                        x: (index % 3) * toggles.width / 3
                        y: Math.floor(index / 3) * 76
                        width: toggles.width / 3 - 12; height: 64
                        Pressable {
                            name: "勾选"; tag: ""
                            anchors.fill: parent
                            Label {
                                name: "名"; tag: ""
                                x: 72; anchors.verticalCenter: parent.verticalCenter
                                text: "+" + ["", "血", "攻", "防", "内"][modelData[0]] + "  -" + ["", "血", "攻", "防", "内"][modelData[1]]
                            }
                            Picture { name: "框"; tag: ""; source: "图集/选中/1"; size: 56; anchors.verticalCenter: parent.verticalCenter }
                            Picture { name: "勾"; tag: ""; source: "图集/选中/0"; size: 56; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }
            Actions {
                spacing: 16
                Tab { name: "BTN_一次进行五次"; label: "一次五回"; width: 260 }
                Tab { name: "BTN_潜力为零停止"; label: "潜力耗尽即停"; width: 300 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Button { name: "BTN_减十培养丹"; label: "-10"; plain: true; width: 110 }
                Button { name: "BTN_减一培养丹"; label: "-1"; plain: true; width: 100 }
                Column {
                    width: 220
                    Caption { text: "培养次数"; anchors.horizontalCenter: parent.horizontalCenter }
                    Label { name: "TEXT_自动培养次数"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText }
                }
                Button { name: "BTN_加一培养丹"; label: "+1"; plain: true; width: 100 }
                Button { name: "BTN_加十培养丹"; label: "+10"; plain: true; width: 110 }
                Button { name: "BTN_最大培养丹"; label: "最大"; plain: true; width: 120 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Caption { text: "所需培养丹" }
                Label { name: "TEXT_所需培养丹"; color: Theme.brightGold }
            }
            Actions { Button { name: "BTN_开始培养"; label: "开始培养"; width: 300 } }
        }
    }
    Later {
        Dialog {
            name: "自动培养进行obj"
            title: "自动培养中"
            closeName: ""
            Grid {
                columns: 2
                columnSpacing: 60
                rowSpacing: 10
                Repeater {
                    model: ["Hp", "Atk", "Def", "Neil"]
                    Row {
                        spacing: 10
                        Picture { name: "IMG_" + modelData + "Icon自动"; size: 40; source: "pic/背景" }
                        Label { name: "TEXT_" + modelData + "T自动" }
                    }
                }
            }
            Actions { Button { name: "BTN_停止培养"; label: "停止培养"; width: 300 } }
        }
    }
    Later {
        Dialog {
            name: "结束自动培养obj"
            title: "自动培养结束"
            closeName: "BTN_关闭结束自动培养obj"
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Caption { text: "本次共培养" }
                Label { name: "TEXT_自动培养结束"; color: Theme.brightGold }
                Caption { text: "次" }
            }
        }
    }
}
