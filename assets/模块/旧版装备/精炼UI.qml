import QtQuick
import Engine
import "../../kit"

// Refining one item of the first generation with the nine materials of its slot.
Page {
    id: page
    title: "精炼"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            width: parent.width
            spacing: Theme.gap

            Column {
                width: (parent.width - Theme.gap) / 2
                spacing: 10
                Row {
                    spacing: 16
                    Icon { size: 72; icon: "fire-gem"; tint: Theme.brightGold }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Label { name: "TEXT_装备名字"; size: Theme.largeText; color: Theme.brightGold }
                        Row {
                            spacing: 16
                            Label { name: "TEXT_装备品质"; color: Theme.gold }
                            Label { name: "TEXT_装备精炼等级" }
                        }
                    }
                }
                Bar { name: "IMG_装备精炼经验"; width: parent.width; Label { name: "TEXT_装备精炼经验"; anchors.centerIn: parent; size: Theme.smallText } }
                Bar { name: "IMG_装备精炼经验底"; width: parent.width; height: 8; color: Theme.gold }
            }
            Well {
                width: (parent.width - Theme.gap) / 2
                height: 226

                Column {
                    x: 20; y: 16
                    width: parent.width - 40
                    spacing: 10
                    Row {
                        spacing: 12
                        Caption { text: "本次精炼" }
                        Label { name: "T装备name"; tag: "" }
                        Label { name: "T品质"; tag: ""; color: Theme.gold }
                    }
                    Row {
                        spacing: 8
                        Caption { text: "精炼" }
                        Label { name: "T精炼等级"; tag: ""; color: Theme.brightGold }
                        Caption { text: "阶" }
                    }
                    Bar { name: "进度条"; tag: ""; width: parent.width }
                    Row {
                        Label { name: "T当前进度"; tag: ""; color: Theme.good }
                        Label { text: " / " }
                        Label { name: "T升级需求"; tag: "" }
                    }
                }
            }
        }
    }
    Card {
        width: parent.width

        Heading { text: "投入材料" }
        Group {
            name: "投入材料"
            width: parent.width
            height: slots.height
            Grid {
                id: slots
                columns: 3
                spacing: 16
                Repeater {
                    model: 9
                    Group {
                        name: "格"; tag: ""
                        width: (page.width - 2 * Theme.margin - 2 * Theme.padding - 32) / 3
                        height: 236
                        Well { anchors.fill: parent }
                        Row {
                            x: 16; y: 12
                            spacing: 8
                            Label { name: "材料名字"; tag: ""; color: Theme.brightGold }
                            Label { name: "当前数量"; tag: ""; text: "×0"; color: Theme.muted }
                        }
                        Caption { name: "材料介绍"; tag: ""; x: 16; y: 60; width: parent.width - 32; size: Theme.smallText; wrap: true }
                        Button {
                            name: "投入"; tag: ""; label: "投入"; quiet: true
                            call: "使用材料"; argument: index
                            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                            width: 150; height: 88
                        }
                    }
                }
            }
        }
        Actions {
            spacing: Theme.gap
            Button { name: "BTN放弃"; label: "放弃"; plain: true; width: 220; call: "精炼放弃" }
            Button { name: "BTN查看库存"; label: "查看库存"; quiet: true; width: 260; call: "查看库存" }
            Button { name: "BTN精炼"; label: "精炼"; width: 260; call: "精炼按钮" }
        }
    }
    component Stock: OlderList {
        width: parent.width
        height: 1000
        cellLength: 110
        shown: false
        emptyText: "此类装备无可用的精炼材料"
        cell: Component {
            Plate {
                anchors.fill: parent
                Picture { name: "icon0"; tag: ""; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 64 }
                // The row's texts fill the parts in the order in which they are written.
                Label { id: stockName; name: "name0"; tag: ""; x: 100; y: 12; color: Theme.brightGold }
                Caption { name: "name1"; tag: ""; x: 100; y: 60; size: Theme.smallText }
                Label { name: "name2"; tag: ""; anchors { left: stockName.right; leftMargin: 16 } y: 12; color: Theme.good }
                Label { name: "name3"; tag: ""; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
            }
        }
    }
    Later {
        Dialog {
            name: "材料库存obj"
            title: "材料库存"
            closeName: ""

            Stock { name: "VSCR_装备武器材料"; dataId: "精炼武器材料列表" }
            Stock { name: "VSCR_装备衣服材料"; dataId: "精炼衣服材料列表" }
            Stock { name: "VSCR_装备饰品材料"; dataId: "精炼饰品材料列表" }
            Actions { Button { name: "关闭材料库存"; label: "关闭"; plain: true; width: 240; call: "关闭材料库存" } }
        }
    }

    Later {
        Dialog {
            name: "精炼升级obj"
            title: "精炼升阶"
            closeName: ""

            Label { name: "T装备升级名字"; tag: ""; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.titleText; color: Theme.brightGold }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Caption { text: "精炼" }
                Label { name: "T装备升级等级"; tag: ""; color: Theme.brightGold }
                Caption { text: "阶" }
            }
            Paragraph { name: "T装备升级介绍"; tag: ""; width: parent.width }
            Label { name: "T装备精炼提升"; tag: ""; color: Theme.good }
            Actions { Button { name: "关闭精炼升级"; label: "好的"; width: 260; call: "关闭精炼升级obj" } }
        }
    }
}
