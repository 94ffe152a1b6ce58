import QtQuick
import "../../kit"

// The older roster of the owned disciples: a row is chosen by a tap, and the tabs open recruiting or a page of the
// chosen disciple.
Page {
    id: page
    title: "弟子"
    closeName: "BTN_返回"

    Group {
        name: "弟子按钮array"
        width: parent.width
        height: 110
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Tab { name: "页签招募"; label: "招募"; width: 160 }
            Tab { name: "页签培养"; label: "培养"; width: 160 }
            Tab { name: "页签丹药"; label: "丹药"; width: 160 }
            Tab { name: "页签突破"; label: "突破"; width: 160 }
            Tab { name: "页签武学"; label: "武学"; width: 160 }
            Tab { name: "页签经脉"; label: "经脉"; width: 160 }
        }
    }
    OlderList {
        name: "VSCR_弟子"
        y: 130
        width: parent.width
        height: page.bodyHeight - 130
        cellLength: 170
        dataId: "新弟子列表"
        点击监听方法: ["选择当前弟子"]
        emptyText: "尚无弟子，可先招募或去酒馆寻侠"
        cell: Component {
            Plate {
                anchors.fill: parent
                Pressable {
                    name: "点击0"; tag: ""
                    anchors.fill: parent
                    // The row's mark: cinnabar for the chosen disciple.
                    Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                }
                Column {
                    x: 32; y: 20
                    spacing: 6
                    Row {
                        spacing: 24
                        Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
                        Label { name: "name3"; tag: ""; anchors.bottom: parent.bottom }
                    }
                    Row {
                        spacing: 24
                        Caption { name: "name1"; tag: "" }
                        Caption { name: "name2"; tag: "" }
                    }
                    Row {
                        spacing: 24
                        Caption { name: "name4"; tag: "" }
                        Caption { name: "name5"; tag: "" }
                        Caption { name: "name6"; tag: "" }
                    }
                }
            }
        }
    }
}
