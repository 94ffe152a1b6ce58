import QtQuick
import Engine
import "../../kit"

// The disciples of the first generation in seven lists, their details, recruiting from souls, and training.
Page {
    id: page
    title: "弟子"
    closeName: "BTN_返回"

    // A row's portrait, which opens the details. A disciple without one leaves its hollow empty.
    component RowPortrait: Pressable {
        name: "点击0"; tag: ""
        x: 16; y: 16; width: 150; height: 150
        Well { anchors.fill: parent }
    }
    // A button of a row, on the plate that the row gives it: its picture `icon` and its label `label`.
    component RowButton: Pressable {
        id: rowButton
        property string icon
        property string label
        tag: ""
        width: 200; height: 72
        Picture { name: rowButton.icon; tag: ""; anchors.fill: parent; fit: "stretch" }
        Label { name: rowButton.label; tag: ""; anchors.centerIn: parent; width: parent.width - 24; centred: true }
    }
    // A row of the lists of disciples: the portrait, and up to two buttons on the row's own plates.
    component DiscipleCell: Plate {
        id: cell
        property int buttons: 2
        anchors.fill: parent

        RowPortrait { Picture { name: "icon0"; tag: ""; anchors.fill: parent } }
        // The parts take the row's texts in the order in which they are written.
        Column {
            x: 190; y: 16
            spacing: 4
            Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
            Row {
                spacing: 24
                Caption { name: "name1"; tag: "" }
                Caption { name: "name2"; tag: "" }
            }
            Label { name: "name3"; tag: ""; size: Theme.captionText; width: 480 }
        }
        Label { name: "name4"; tag: ""; x: 420; y: 26; color: Theme.good; size: Theme.captionText }
        Column {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 12
            RowButton { name: "点击1"; icon: "icon1"; label: "name5" }
            RowButton { name: "点击2"; icon: "icon2"; label: "name6"; shown: cell.buttons > 1 }
        }
    }
    component Roster: OlderList {
        width: parent.width
        height: page.bodyHeight - 140
        cellLength: 182
        shown: false
        emptyText: "尚无弟子，可去寻访结识江湖侠客"
    }

    Group {
        name: "HSCR_弟子按钮列表"
        width: parent.width
        height: 110
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: ["培养", "修炼", "突破", "易筋", "岚誉", "招募", "共修"]
                Tab { name: "页签" + (index + 1); label: modelData; width: 136; call: "打开当前列表"; argument: index + 1 }
            }
        }
    }
    Group {
        y: 130
        width: parent.width
        height: page.bodyHeight - 130

        Roster {
            name: "VSCR_培养"; dataId: "弟子培养列表"
            点击监听方法: ["查看弟子信息", "传功弟子", "培养弟子"]
            cell: Component { DiscipleCell {} }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_修炼"; dataId: "弟子修炼列表"
                点击监听方法: ["查看弟子信息", "弟子根骨", "弟子丹药"]
                cell: Component { DiscipleCell {} }
            }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_突破"; dataId: "弟子突破列表"
                点击监听方法: ["查看弟子信息", "弟子突破", "弟子武学"]
                cell: Component { DiscipleCell {} }
            }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_易筋"; dataId: "弟子易筋列表"
                点击监听方法: ["查看弟子信息", "弟子易筋", "弟子声望"]
                cell: Component { DiscipleCell {} }
            }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_岚誉"; dataId: "弟子岚誉列表"
                点击监听方法: ["查看弟子信息", "弟子行侠"]
                cell: Component { DiscipleCell { buttons: 1 } }
            }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_招募"; dataId: "弟子招募列表"
                点击监听方法: ["查看魂魄信息", "弟子招募"]
                emptyText: "尚无魂魄，寻访时遇到已有的弟子便可得到"
                cell: Component {
                    // A soul: its portrait, its state's mark, its texts on the disciples' ground, and the recruit
                    // button. The pictures are written in the order of the row's.
                    Plate {
                        anchors.fill: parent
                        RowPortrait { Picture { name: "icon0"; tag: ""; anchors.fill: parent } }
                        Picture { name: "icon1"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                        Picture { name: "icon2"; tag: ""; x: 182; y: 16; width: 520; height: 150; fit: "stretch" }
                        Column {
                            x: 206; y: 30
                            spacing: 8
                            Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
                            Row {
                                spacing: 24
                                Caption { name: "name1"; tag: "" }
                                Caption { name: "name2"; tag: "" }
                            }
                        }
                        RowButton {
                            name: "点击1"; icon: "icon3"; label: "name3"
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            width: 220; height: 80
                        }
                    }
                }
            }
        }
        Later {
            width: parent.width
            Roster {
                name: "VSCR_共修"; dataId: "弟子共修列表"
                点击监听方法: ["查看弟子信息", "弟子威望升级", "弟子阅历升级"]
                emptyText: "尚无甲等弟子可以共修"
                cell: Component {
                    Plate {
                        anchors.fill: parent
                        RowPortrait { Picture { name: "icon0"; tag: ""; anchors.fill: parent } }
                        Column {
                            x: 190; y: 16
                            spacing: 4
                            Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
                            Caption { name: "name1"; tag: "" }
                            Caption { name: "name2"; tag: "" }
                        }
                        Label { name: "name3"; tag: ""; x: 420; y: 26; color: Theme.good; size: Theme.captionText }
                        Column {
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            spacing: 12
                            RowButton { name: "点击1"; icon: "icon1"; label: "name4" }
                            RowButton { name: "点击2"; icon: "icon2"; label: "name5" }
                        }
                    }
                }
            }
        }
    }

    // Four values in two columns.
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
    component Portrait: Well {
        property alias pictureName: picture.name
        width: 200; height: 200; radius: 100
        Picture { id: picture; anchors.centerIn: parent; size: 180 }
    }

    // A disciple's details.
    Button { name: "BTN_弟子详情关闭1"; shown: false; plain: true; width: 1; height: 1 }
    Later {
        Dialog {
            name: "IMG_弟子详情父物体"
            title: "弟子详情"
            closeName: "BTN_弟子详情关闭"

            Row {
                spacing: Theme.padding
                Portrait { pictureName: "IMG_弟子图片" }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Label { name: "TEXT_弟子详情名字"; size: Theme.titleText; color: Theme.brightGold }
                    Row { spacing: 12; Caption { text: "品质" } Label { name: "TEXT_弟子详情品质" } }
                    Row { spacing: 12; Caption { text: "等级" } Label { name: "TEXT_弟子详情等级" } }
                    Row { spacing: 12; Caption { text: "身价" } Label { name: "TEXT_弟子身价" } }
                }
            }
            Four { names: ["TEXT_弟子详情血量", "TEXT_弟子详情攻击力", "TEXT_弟子详情防守", "TEXT_弟子详情内力"]; labels: [] }
            Paragraph { name: "TEXT_弟子详情简介" }
            Row {
                spacing: 12
                Caption { text: "天赋武功"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TEXT_弟子天赋武功名字"; anchors.verticalCenter: parent.verticalCenter }
            }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_弟子天赋武功"; label: "天赋武功"; quiet: true; width: 260 }
                Button { name: "BTN_弟子详情返回"; label: "返回"; plain: true; width: 220 }
            }
        }
    }

    // A soul's details, and recruiting from it.
    Button { name: "BTN_弟子魂魄父物体关闭"; shown: false; plain: true; width: 1; height: 1 }
    Later {
        Dialog {
            name: "IMG_弟子魂魄详情父物体"
            title: "魂魄详情"
            closeName: "BTN_弟子魂魄详情中关闭"

            Row {
                spacing: Theme.padding
                Portrait { pictureName: "IMG_弟子魂魄图片" }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Label { name: "TEXT_弟子魂魄详情名字"; size: Theme.titleText; color: Theme.brightGold }
                    Row { spacing: 12; Caption { text: "品质" } Label { name: "TEXT_弟子魂魄详情品质" } }
                    Row { spacing: 12; Caption { text: "身价" } Label { name: "TEXT_弟子魂魄身价" } }
                }
            }
            Four { names: ["TEXT_弟子魂魄详情血量", "TEXT_弟子魂魄详情攻击力", "TEXT_弟子魂魄详情防守", "TEXT_弟子魂魄详情内力"] }
            Paragraph { name: "TEXT_弟子魂魄详情简介" }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_弟子魂魄天赋武功"; label: "天赋武功"; quiet: true; width: 240 }
                Button { name: "BTN_弟子魂魄突破"; label: "突破"; quiet: true; width: 200; shown: false }
                Button { name: "BTN_弟子魂魄招募"; label: "招募"; width: 200 }
                Button { name: "BTN_弟子魂魄详情关闭"; label: "关闭"; plain: true; width: 200 }
            }
            Actions { Button { name: "BTN_弟子魂魄详情返回"; label: "返回"; plain: true; width: 220 } }
        }
    }

    Later {
        Dialog {
            name: "IMG_招募魂魄弹出框"
            title: "招募成功"
            closeName: "BTN_招募魂魄详情返回"

            Row {
                spacing: Theme.padding
                Portrait { pictureName: "IMG_招募魂魄图片" }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Label { name: "TEXT_招募魂魄详情名字"; size: Theme.titleText; color: Theme.brightGold }
                    Row { spacing: 12; Caption { text: "品质" } Label { name: "TEXT_招募魂魄详情品质" } }
                }
            }
            Four { names: ["TEXT_招募魂魄详情血量", "TEXT_招募魂魄详情攻击力", "TEXT_招募魂魄详情防守", "TEXT_招募魂魄详情内力"] }
            Paragraph { text: "新弟子已入门，可在培养页中查看。" }
        }
    }

    // The innate art of a disciple or a soul.
    Button { name: "BTN_弟子武功详情关闭1"; shown: false; plain: true; width: 1; height: 1 }
    Later {
        Dialog {
            name: "IMG_弟子天赋武功父物体"
            title: "天赋武功"
            closeName: "BTN_弟子武功详情关闭"

            Row {
                spacing: Theme.padding
                Well {
                    width: 160; height: 160; radius: Theme.radius
                    Picture { name: "IMG_弟子武功图片"; anchors.centerIn: parent; size: 140 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Label { name: "TEXT_弟子武功名字"; size: Theme.largeText; color: Theme.brightGold }
                    Row { spacing: 12; Caption { text: "品质" } Label { name: "TEXT_弟子武功品质" } }
                    Row { spacing: 12; Caption { text: "等级" } Label { name: "TEXT_弟子武功等级" } }
                    Row { spacing: 12; Caption { text: "范围" } Label { name: "TEXT_弟子武功攻击范围" } }
                }
            }
            Paragraph { name: "TEXT_弟子武功详情简介" }
            Row { spacing: 12; Caption { text: "破招" } Label { name: "TEXT_弟子武功破招"; color: Theme.muted } }
            Actions { Button { name: "BTN_弟子武功详情返回"; label: "返回"; plain: true; width: 220 } }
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
    Later {
        Dialog {
            name: "IMG_培养父物体"
            title: "培养"
            closeName: "BTN_培养返回"
            cardWidth: 980

            Row {
                spacing: Theme.padding
                Portrait { pictureName: "IMG_培养弟子头像" }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Label { name: "TEXT_弟子名字"; size: Theme.titleText; color: Theme.brightGold }
                    Label { name: "TEXT_弟子品质" }
                    Label { name: "TEXT_弟子潜力" }
                }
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
