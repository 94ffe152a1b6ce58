import QtQuick
import Engine
import "../../kit"

// One beast of the grid lineup: its values, the arts in its three slots and what it wears, with the pickers that
// change them, and its fates, bright while they are on.
Page {
    id: page
    title: "灵兽详情"
    closeName: "BTN_返回"

    // A row of a picker: the chosen one's plate is gold.
    component Choice: Node {
        anchors.fill: parent

        Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch" }
        Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
        Label {
            name: "name0"; tag: ""
            anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            width: 520
            size: Theme.largeText
        }
        Label {
            name: "name1"; tag: ""
            anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            color: Theme.good
        }
    }
    component Choices: OlderList {
        width: parent.width
        height: 700
        cellLength: 110
        cell: Component { Choice {} }
    }

    Card {
        width: parent.width

        Row {
            spacing: 20
            Label { name: "TEXT_弟子名字"; size: Theme.titleText; color: Theme.brightGold }
            Badge { name: "TEXT_品质"; anchors.verticalCenter: parent.verticalCenter; size: Theme.text }
            Label { name: "TEXT_突破"; anchors.verticalCenter: parent.verticalCenter; color: Theme.good }
        }
        Row {
            spacing: 40
            Label { name: "TEXT_等级" }
            Stat { label: "经验"; name: "TEXT_经验" }
        }
        Stat { label: "天赋仙法"; name: "TEXT_天赋武功"; color: Theme.brightGold }
        Grid {
            columns: 2
            columnSpacing: 120
            rowSpacing: 12
            Stat { label: "攻击"; name: "TEXT_攻"; color: Theme.brightGold; size: Theme.largeText }
            Stat { label: "防御"; name: "TEXT_防"; color: Theme.brightGold; size: Theme.largeText }
            Stat { label: "血量"; name: "TEXT_血"; color: Theme.brightGold; size: Theme.largeText }
            Stat { label: "内力"; name: "TEXT_内"; color: Theme.brightGold; size: Theme.largeText }
        }
    }
    Card {
        width: parent.width

        Heading { text: "仙法" }
        Group {
            name: "武功Grid"
            width: parent.width
            height: 110
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Repeater {
                    model: 3
                    Button { name: "武功槽" + (index + 1); labelName: "武功槽文字" + (index + 1); quiet: true; width: 280; height: 110 }
                }
            }
        }
        Heading { text: "装备" }
        Actions {
            spacing: 20
            Button { name: "BTN_武器"; labelName: "武器文字"; quiet: true; width: 280; height: 110 }
            Button { name: "BTN_防具"; labelName: "防具文字"; quiet: true; width: 280; height: 110 }
            Button { name: "BTN_饰品"; labelName: "饰品文字"; quiet: true; width: 280; height: 110 }
        }
    }
    Card {
        width: parent.width

        Heading { text: "缘分" }
        Group {
            name: "缘分Grid"
            width: parent.width
            height: fates.height
            Grid {
                id: fates
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                columnSpacing: 24
                rowSpacing: 10
                Repeater {
                    model: 8
                    Label { name: "缘分" + (index + 1); width: 210; centred: true }
                }
            }
        }
        Actions { Button { name: "BTN_缘分"; label: "缘分详情"; quiet: true } }
    }

    Later {
        Dialog {
            name: "列表选择obj"
            title: "更换佩戴"
            closeName: "BTN_阵容选择返回"

            Choices { name: "VSCR_武功选择"; dataId: "阵容弟子武功列表"; 点击监听方法: ["选择当前武功"]; emptyText: "没有可佩戴的仙法" }
            Choices { name: "VSCR_装备选择"; dataId: "更换装备列表"; 点击监听方法: ["选择当前装备"]; emptyText: "没有可穿戴的装备" }
            Actions {
                Button { name: "BTN_选择武功确定"; label: "佩戴" }
                Button { name: "BTN_选择装备确定"; label: "穿戴" }
            }
        }
    }

    Later {
        Dialog {
            name: "缘分obj"
            title: "缘分"
            closeName: "BTN_关闭缘分obj"

            Stack {
                name: "弟子缘分trans"
                spacing: 12
                Repeater {
                    model: 8
                    Paragraph { name: "缘分详情" + (index + 1) }
                }
            }
            Actions { Button { name: "BTN_关闭缘分obj1"; label: "知道了"; plain: true } }
        }
    }
}
