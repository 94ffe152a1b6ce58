import QtQuick
import Engine
import "../../kit"
import "../通用"

Page {
    header: Row {
        spacing: 16
        Tab { name: "出战tab"; label: "出战"; width: 240 }
        Tab { name: "阳七星tab"; label: "阳七星"; width: 240 }
        Tab { name: "阴七星tab"; label: "阴七星"; width: 240 }
    }

    ManagedSlots {}
    Later {
        // In the column, as wide as the column.
        width: parent.width
        Stack {
            name: "阳七星面板"; shown: false
            Dipper {
                id: sky
                height: 1060
                Icon { x: 720; y: 760; size: 240; icon: "sun"; tint: Theme.hairline }
                Chip { name: "T七星令"; source: "pic/道具图/61"; x: 28; y: 40 }
                Button { name: "查看阳七星说明按钮"; label: "说明"; plain: true; x: 268; y: 26; width: 160 }
                star: Item {
                    x: sky.points[index].x - 80; y: sky.points[index].y - 80
                    width: 160; height: width
                    Pressable {
                        name: "阳七星位" + index; call: "点击阳上阵按钮"; argument: index
                        anchors.fill: parent
                        Well { anchors.fill: parent; radius: width / 2; border { width: Theme.edge; color: Theme.gold } }
                        Label { name: "T阳七星已上阵名字" + index; visible: !lock.shown; anchors { fill: parent; margins: 12 } centred: true; size: Theme.captionText }
                        Icon { id: lock; name: "阳七星锁" + index; tag: "UI面板"; anchors.centerIn: parent; size: 72; icon: "padlock"; tint: Theme.muted }
                    }
                    Badge { name: index + "号位加成"; visible: text !== "0"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -12 } }
                    Button { name: "阳七星强化按钮" + index; call: "点击阳七星强化按钮"; argument: index; label: "强化"; size: Theme.smallText; quiet: true; x: 124; y: 102; width: Theme.touch }
                }
            }
            YangTotals {}
        }
    }
    Later {
        // In the column, as wide as the column.
        width: parent.width
        Stack {
            name: "阴七星面板"; shown: false
            YinDipper {
                starCall: "点击阴上阵按钮"
                Chip { name: "T七星令2"; source: "pic/道具图/61"; x: 28; y: 40 }
                Button { name: "查看阴七星说明按钮"; label: "说明"; plain: true; x: 268; y: 26; width: 160 }
            }
            Card {
                Heading { text: "月隐星沉" }
                Caption { width: parent.width; centred: true; text: "阴七星上的灵兽不出战，但能激活羁绊" }
            }
        }
    }

    ManagedStarDialogs {}
    ExperienceDialogs {}
    Later {
        Dialog {
            name: "气势说明详情"; title: "气势说明"; closeName: "关闭气势说明详情按钮"
            HelpText { text: "气势是整支队伍的声威。两队交锋时，气势高的一方先出手。\n\n让更多、更强的灵兽出战，可以提升气势。" }
        }
    }
    // The largest come last: a control asked for by name builds the parts before its own.
    Later {
        SubPage {
            name: "弟子选择"
            closeName: "退出弟子选择"
            header: Repeater {
                model: ["甲", "乙", "丙"]
                Pressable {
                    name: modelData + "级按钮"
                    width: 240
                    Picture { name: modelData + "按钮图"; anchors.fill: parent; fit: "stretch"; source: "图集/" + modelData + "选中/" + (index ? 1 : 0) }
                    Label { anchors.centerIn: parent; text: modelData + "级" }
                }
            }
            PagedList {
                name: "弟子列表"
                source: 3001
                emptyText: "还没有这一品级的灵兽"
                row: DiscipleRow {}
            }
        }
    }
    Later { A_通用弟子详情 { name: "通用弟子详情页面"; components: "通用弟子详情C"; tag: "UI面板"; shown: false; overlay: true } }
}
