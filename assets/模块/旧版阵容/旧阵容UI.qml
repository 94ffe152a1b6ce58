import QtQuick
import Engine
import "../../kit"

// The earlier lineup screen: its lineup records, and for a record without a beast the beasts that are not lined up.
// Only its cross closes it.
Page {
    id: page
    title: "旧阵容"
    closeName: "关闭旧阵容"
    closeCall: "CloseUI"

    // A lineup record: a press shows the beasts that could fill it.
    component Record: Plate {
        anchors.fill: parent

        Label { name: "name0"; tag: ""; anchors.centerIn: parent; size: Theme.largeText; color: Theme.brightGold }
        Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
    }
    // A beast that is not lined up: its portrait on its plate.
    component Waiting: Well {
        anchors.fill: parent

        Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch" }
        Picture { name: "icon1"; tag: ""; anchors { fill: parent; margins: 16 } }
    }

    Card {
        width: parent.width

        Heading { text: "阵容" }
        OlderList {
            name: "HSCR_弟子阵容展示页面"
            dataId: "旧阵容记录列表"
            horizontal: true
            width: parent.width
            height: 140
            cellLength: 260
            cell: Component { Record {} }
            点击监听方法: ["人物信息展示"]
            emptyText: "尚无阵容"
        }
    }
    Card {
        width: parent.width

        Heading { text: "未上阵的灵兽" }
        Later {
            width: parent.width
            OlderList {
                name: "IMG_阵容弟子列表"
                dataId: "阵容弟子列表"
                shown: false
                width: parent.width
                height: 520
                oneLineNum: 4
                cellLength: 200
                cell: Component { Waiting {} }
                emptyText: "灵兽都已上阵"
            }
        }
    }
    Card {
        width: parent.width
        name: "头像点击"
        components: "头像点击C"
        property var pageNumber: number

        Row {
            spacing: 24
            Label { id: number; name: "当前页码" }
            Button { name: "记页码"; call: "onClick"; label: "记下页码"; plain: true; width: 220; height: Theme.touch }
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: ["弟子1", "弟子2", "弟子3", "弟子4", "弟子5", "弟子6", "弟子7", "弟子8",
                        "阵容总览", "七星阵阳", "七星阵阴", "宝阁", "武道", "摆阵图"]
                Tab { name: "页" + modelData; label: modelData; call: modelData; width: 146; height: Theme.touch; size: Theme.smallText }
            }
        }
    }
}
