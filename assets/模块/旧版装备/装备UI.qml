import QtQuick
import Engine
import "../../kit"

// The first generation's owned equipment: pick an item, then a workshop page for it, or smelt it for silver.
Page {
    id: page
    title: "装备"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Heading { text: "宗门装备" }
        OlderList {
            name: "VSCR_装备列表"
            dataId: "新装备列表"
            点击监听方法: ["选择当前装备"]
            width: parent.width
            height: page.bodyHeight - 480
            cellLength: 176
            emptyText: "尚无装备，闯荡江湖或以碎片合成皆可获得"
            cell: Component {
                Plate {
                    anchors.fill: parent

                    // The row's ground, which marks the chosen item; faint, so that the texts stay clear on it.
                    Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch"; opacity: 0.35 }
                    Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
                    // The row's texts fill the parts in the order in which they are written.
                    Label { id: title; name: "name0"; tag: ""; x: 28; y: 16; size: Theme.largeText; color: Theme.brightGold }
                    Caption { name: "name1"; tag: ""; anchors { right: parent.right; rightMargin: 28 } y: 24 }
                    Label { name: "name2"; tag: ""; anchors { left: title.right; leftMargin: 20 } y: 24; color: Theme.gold }
                    Label { id: level; name: "name3"; tag: ""; x: 28; y: 72 }
                    Row {
                        anchors { left: level.right; leftMargin: 28 } y: 72
                        Label { name: "name4"; tag: ""; color: Theme.good }
                        Label { name: "name5"; tag: ""; color: Theme.good }
                    }
                    Caption { name: "name6"; tag: ""; x: 28; y: 120; size: Theme.captionText }
                }
            }
        }
    }
    Card {
        width: parent.width

        Caption { text: "选中装备后，前往工坊" }
        // The seven pages, in the order of the screen's names.
        Group {
            name: "装备按钮array"
            width: parent.width
            height: pages.height
            Grid {
                id: pages
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: 16
                Repeater {
                    model: ["合成", "打造", "精炼", "重铸", "升品", "进阶", "熔炼"]
                    Button {
                        name: modelData + "页"; tag: ""; label: modelData
                        quiet: modelData !== "熔炼"
                        width: 220; height: 96
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "熔炼提示obj"
            title: "熔炼装备"
            closeName: ""

            Paragraph { width: parent.width; text: "熔炼后装备化为银两，不可复原。确定熔炼吗？" }
            Caption { text: "甲级装备可得银两14000，其余装备可得7000。" }
            Actions {
                spacing: Theme.gap
                Button { name: "取消熔炼"; label: "取消"; plain: true; width: 240; call: "关闭熔炼提示obj" }
                Button { name: "确定熔炼"; label: "确定熔炼"; width: 300; call: "确定熔炼" }
            }
        }
    }
    Later {
        Dialog {
            name: "熔炼结果obj"
            title: "熔炼完成"
            closeName: ""

            Group {
                name: "熔炼Content"
                width: parent.width
                height: lines.height
                Column {
                    id: lines
                    spacing: 12
                    Label { name: "熔炼件数"; tag: ""; size: Theme.largeText; color: Theme.brightGold }
                    Label { name: "熔炼银两"; tag: ""; color: Theme.good }
                    Label { name: "熔炼进阶石"; tag: ""; color: Theme.good }
                }
            }
            Group {
                name: "熔炼材料"
                width: parent.width
                height: materials.height
                Column {
                    id: materials
                    spacing: 8
                    Repeater {
                        model: 4
                        Label { name: "材料"; tag: ""; shown: false }
                    }
                }
            }
            Actions { Button { name: "关闭熔炼结果"; label: "好的"; width: 260; call: "关闭熔炼结果obj" } }
        }
    }
}
