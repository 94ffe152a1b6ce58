import QtQuick
import Engine
import "../../kit"

// What the player has obtained lately, one row a kind, with its count.
Page {
    id: page
    title: "获得道具"
    closeName: "BTN_返回"

    OlderList {
        name: "VSCR_获得道具列表"
        dataId: "获得道具列表"
        width: parent.width
        height: page.bodyHeight - 140
        cellLength: 150
        emptyText: "暂未获得道具"
        cell: Component {
            Plate {
                anchors.fill: parent
                Column {
                    x: 32; y: 24
                    width: parent.width - 320
                    spacing: 8
                    Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
                    Caption { name: "name1"; tag: ""; width: parent.width }
                }
                Label {
                    name: "name2"; tag: ""
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
    Actions {
        Button { name: "BTN_刷新"; label: "刷新"; quiet: true; call: "打开列表显示" }
    }
}
