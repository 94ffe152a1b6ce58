import QtQuick
import Engine
import "../../kit"

// The grid lineup of the first generation: a front and a back row of four cells, where a beast takes as many cells
// of one row as its size. A tile opens its ways off the grid and into the beast's details.
Page {
    id: page
    title: "阵容"
    closeName: "BTN_返回"

    readonly property int cell: 250
    readonly property int cellGap: 5

    // An empty cell of a row.
    component Slot: Pressable {
        width: page.cell
        height: page.cell

        Well { anchors.fill: parent; border { width: Theme.edge; color: Theme.hairline } }
        Column {
            anchors.centerIn: parent
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "+"; size: Theme.hugeText; color: Theme.gold }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "上阵" }
        }
    }
    // A beast on the grid, as tall as its cells. Its first child is its name.
    component Tile: Pressable {
        tag: "阵容格子"
        components: "阵容格子按钮C"
        shown: false
        width: page.cell
        height: page.cell

        Lacquer {}
        Label {
            name: "名字"; tag: ""
            anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 24
            centred: true
            color: Theme.brightGold
            size: Theme.largeText
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            spacing: 10
            Button { name: "BTN下阵"; tag: ""; label: "下阵"; plain: true; width: 105; height: Theme.touch }
            Button { name: "BTN详情"; tag: ""; label: "详情"; quiet: true; width: 105; height: Theme.touch }
        }
    }
    // One row of cells, the first at the top.
    component Cells: Group {
        id: cells
        property string prefix
        width: page.cell
        height: 4 * page.cell + 3 * page.cellGap

        Repeater {
            model: 4
            Slot { name: cells.prefix + (index + 1); y: index * (page.cell + page.cellGap) }
        }
    }
    // A row of the pickers: the chosen beast's plate is gold.
    component Choice: Node {
        anchors.fill: parent

        Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch" }
        Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
        Row {
            anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            spacing: 24
            Label { name: "name0"; tag: ""; width: 300; size: Theme.largeText; color: Theme.brightGold }
            Label { name: "name1"; tag: ""; width: 120 }
            Label { name: "name2"; tag: ""; width: 160; color: Theme.muted }
        }
    }
    component Choices: OlderList {
        width: parent.width
        height: 640
        cellLength: 110
        shown: false
        cell: Component { Choice {} }
        点击监听方法: ["选择阵容弟子"]
        emptyText: "没有这一规格的灵兽"
    }
    // A size of the picker, with as many marks as the beast takes cells; child 1 is its highlight.
    component Size: Tab {
        id: size
        property int cells: 1
        width: 200
        height: 120

        Group {
            name: "格数"; tag: ""
            anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
            width: marks.width
            height: 14
            Row {
                id: marks
                spacing: 6
                Repeater {
                    model: size.cells
                    Box { width: 14; height: 14; radius: 3; color: Theme.gold }
                }
            }
        }
        Group {
            name: "选中"; tag: ""; shown: false
            anchors.fill: parent
            Well { anchors.fill: parent; color: "transparent"; border { width: 2 * Theme.edge; color: Theme.brightGold } }
        }
    }

    Card {
        width: parent.width

        Caption {
            width: parent.width
            centred: true
            wrap: true
            text: "点击空位选一只灵兽上阵，它占据同一排相连的格子；点击灵兽可下阵或查看详情。"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 140

            Column {
                spacing: 12
                Heading { width: page.cell; text: "前排" }
                Cells { name: "Btn前排"; prefix: "前排格" }
            }
            Column {
                spacing: 12
                Heading { width: page.cell; text: "后排" }
                Item {
                    width: page.cell
                    height: back.height

                    Cells { id: back; name: "Btn后排"; prefix: "后排格" }
                    Badge { name: "TEXT_后排解锁"; anchors.centerIn: parent; text: "宗门25级解锁"; size: Theme.text }
                }
            }
        }
    }

    Prototype { Tile { name: "阵容格子模板1" } }
    Prototype { Tile { name: "阵容格子模板2" } }
    Prototype { Tile { name: "阵容格子模板3" } }
    Prototype { Tile { name: "阵容格子模板4" } }

    Later {
        Dialog {
            name: "阵容选择obj"
            title: "选择上阵灵兽"
            closeName: "BTN_阵容选择返回"

            Group {
                name: "阵容弟子选择"
                width: parent.width
                height: 120
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Size { name: "一格灵兽"; label: "一格"; cells: 1 }
                    Size { name: "两格灵兽"; label: "两格"; cells: 2 }
                    Size { name: "三格灵兽"; label: "三格"; cells: 3 }
                    Size { name: "四格灵兽"; label: "四格"; cells: 4 }
                }
            }
            Caption { width: parent.width; centred: true; text: "先选灵兽的规格，再选一只灵兽" }
            Choices { name: "VSCR_一格弟子列表"; dataId: "阵容一格弟子" }
            Choices { name: "VSCR_两格弟子列表"; dataId: "阵容两格弟子" }
            Choices { name: "VSCR_三格弟子列表"; dataId: "阵容三格弟子" }
            Choices { name: "VSCR_四格弟子列表"; dataId: "阵容四格弟子" }
            Actions { Button { name: "BTN_阵容选择确定"; label: "上阵" } }
        }
    }
}
