import QtQuick
import Engine
import "../../kit"

Page {
    titleName: "T训练师名字"
    time: "dusk"
    bottomInset: 0
    header: Badge { name: "T气势"; size: Theme.text }

    // A hollow with a word in it, which a seal covers when the place is filled.
    component Place: Well {
        property alias word: word.text
        width: 128; height: width
        Caption { id: word; anchors.centerIn: parent; size: Theme.smallText }
    }
    component Piece: Seal { size: 128; details: false; pressable: true }

    Actions {
        Tab { name: "出战tab"; label: "出战"; width: 280 }
        Tab { name: "阳七星tab"; label: "阳七星"; width: 280 }
        Tab { name: "阴七星tab"; label: "阴七星"; width: 280 }
    }

    Stack {
        id: fighting
        name: "出战面板"
        property int chosen

        Plate {
            height: 184
            Row {
                anchors.centerIn: parent
                spacing: 22
                Repeater {
                    model: 6
                    Place {
                        word: "空位"; width: 140
                        Piece { id: face; name: "品质头像" + index; size: 140; call: "显示弟子详情"; argument: index }
                        Box {
                            anchors { fill: parent; margins: -8 }
                            visible: face.shown && fighting.chosen === index
                            radius: Theme.radius; color: "transparent"
                            border { width: 5; color: Theme.paper }
                        }
                    }
                }
            }
        }
        Panel { name: "无阵容"; width: parent.width; height: 800; EmptyNote { text: "没有看到对方的阵容" } }
        Stack {
            name: "弟子详情区"

            Plate {
                height: 590
                Picture {
                    name: "名字背景区"; tag: "UI面板"
                    x: 40; y: 36; size: 360
                    Picture { name: "弟子图"; anchors.centerIn: parent; size: 260 }
                }
                Label { name: "弟子名字"; x: 40; y: 406; width: 360; centred: true; size: Theme.titleText; color: Theme.brightGold }
                Stars { name: "星父物体"; x: 100; y: 470; count: 6 }
                Panel { name: "经验区域"; x: 40; y: 524; width: 360; Bar { name: "经验条"; height: 26 } }
                Row {
                    x: 450; y: 40; spacing: 44
                    Stat { label: "等级"; name: "弟子等级" }
                    Stat { label: "突破"; name: "T天性" }
                    Stat { label: "经脉"; name: "T经脉" }
                }
                Well {
                    x: 436; y: 110; width: 540; height: 444
                    Grid {
                        x: 28; y: 40; columns: 2; rowSpacing: 40
                        Repeater {
                            model: ["血量", "攻击", "防御", "内力", "暴击", "防暴", "命中", "闪避", "破招", "格挡"]
                            Stat { width: 256; label: modelData === "内力" ? "法力" : modelData; name: "面板" + modelData }
                        }
                    }
                }
            }
            Card {
                Heading { text: "装备与仙法"; size: Theme.text }
                Actions {
                    spacing: 8
                    Place { word: "武器"; Piece { name: "武器品质图"; call: "查看装备详情"; argument: 0 } }
                    Place { word: "衣服"; Piece { name: "衣服品质图"; call: "查看装备详情"; argument: 1 } }
                    Place { word: "饰品"; Piece { name: "饰品品质图"; call: "查看装备详情"; argument: 2 } }
                    Repeater { model: 3; Place { word: "仙法"; Piece { name: "武功品质图" + index; call: "查看武功详情"; argument: index } } }
                    Place {
                        Piece { name: "天赋品质图"; pressable: false }
                        Badge { text: "天赋"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } }
                    }
                }
                Heading { text: "羁绊"; size: Theme.text }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3; spacing: 12
                    Repeater {
                        model: 6
                        Well {
                            visible: bond.text !== ""; width: 300; height: 64
                            Label { id: bond; name: "缘分" + (index + 1); anchors { fill: parent; margins: 8 } centred: true }
                        }
                    }
                }
                Caption { name: "T无缘分"; tag: "UI面板"; shown: false; width: parent.width; centred: true; text: "这只灵兽暂无羁绊" }
                Actions {
                    Button { name: "缘分详情"; label: "羁绊详情"; quiet: true }
                    Button { name: "真气按钮"; label: "查看真气"; quiet: true }
                }
            }
        }
    }

    Later {
        // In the column, as wide as the column.
        width: parent.width
        Stack {
            name: "阳七星面板"; shown: false
            Dipper {
                id: sky
                Icon { x: 690; y: 690; size: 260; icon: "sun"; tint: Theme.hairline }
                star: Seal { name: "阳品质图" + index; x: sky.points[index].x - 80; y: sky.points[index].y - 80; size: 160; details: false }
            }
            YangTotals {}
            Actions { Button { name: "退出阳七星"; label: "返回出战"; plain: true } }
        }
    }
    Later {
        // In the column, as wide as the column.
        width: parent.width
        Stack {
            name: "阴七星面板"; shown: false
            YinDipper {}
            Card { Caption { width: parent.width; centred: true; text: "阴七星上的灵兽不出战，但能激活羁绊" } }
        }
    }

    Later {
        Dialog {
            name: "真气页面"; title: "真气"; closeName: "关闭真气页面"
            Cells {
                Repeater {
                    model: 8
                    Box {
                        width: 190; height: width; radius: width / 2
                        color: Theme.ink
                        border { width: Theme.edge; color: Theme.gold }
                        Label { name: "真气槽位" + (index + 1); anchors { fill: parent; margins: 14 } centred: true }
                    }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "装备详情"; titleName: "装备详情名字"; closeName: "关闭装备详情按钮"; cardWidth: 760
            Actions {
                spacing: 48
                Seal { name: "装备详情图"; size: 200; details: false }
                Column {
                    spacing: 16
                    Row { spacing: 12; Caption { text: "品质"; height: 56 } Picture { name: "装备详情品质白字图"; size: 56 } }
                    Stat { label: "等级"; name: "装备详情等级" }
                    Row { spacing: 16; Picture { name: "攻防血内白字图"; size: 56 } Label { name: "装备详情主数值"; height: 56 } }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "缘分详情"; titleName: "缘分标题"; closeName: "关闭缘分详情"
            Repeater { model: 7; Paragraph { name: "缘分描述" + (index + 1); visible: text !== ""; size: Theme.captionText } }
        }
    }
}
