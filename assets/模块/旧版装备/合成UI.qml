import QtQuick
import Engine
import "../../kit"

// Fragments of the first generation's equipment, each kind in a row; enough of one kind make an item.
Page {
    id: page
    title: "合成"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            spacing: Theme.gap
            Icon { size: 64; icon: "puzzle"; tint: Theme.gold }
            Label { name: "TEXT_装备合成"; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; color: Theme.brightGold }
        }
        OlderList {
            name: "VSCR_装备碎片列表"
            dataId: "新装备碎片列表"
            点击监听方法: ["合成当前碎片"]
            width: parent.width
            height: page.bodyHeight - 160
            cellLength: 150
            emptyText: "尚无装备碎片"
            cell: Component {
                Plate {
                    anchors.fill: parent

                    Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; size: 96; icon: "broken-shield"; tint: Theme.gold }
                    // The count comes first among the row's texts, so it is written first, and placed below.
                    Row {
                        x: 150; y: 84
                        spacing: 12
                        Caption { text: "碎片" }
                        Label { name: "name0"; tag: ""; color: Theme.good }
                    }
                    Label { name: "name1"; tag: ""; x: 150; y: 24; size: Theme.largeText; color: Theme.brightGold }
                    Button {
                        name: "点击0"; tag: ""; label: "合成"
                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        width: 220; height: 88
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "合成后窗口obj"
            title: "合成成功"
            closeName: "BTN_关闭合成后窗口"

            Actions { Icon { size: 150; icon: "shield"; tint: Theme.brightGold } }
            Label { name: "TEXT_装备名字"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.titleText; color: Theme.brightGold }
            Label { name: "TEXT_装备品质"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText; color: Theme.good }
            Actions { Button { name: "BTN_关闭合成后窗口1"; label: "好的"; width: 260 } }
        }
    }
}
