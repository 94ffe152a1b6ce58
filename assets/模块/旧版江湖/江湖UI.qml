import QtQuick
import Engine
import "../../kit"

// The hundred dungeons of the jianghu: each row shows its current stage and what that stage may bring.
Page {
    id: page
    title: "闯江湖"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Paragraph {
            size: Theme.captionText
            color: Theme.muted
            text: "每闯一关耗体力1点，十五关尽数闯过即可扫荡：每关再耗体力1点，重得一次掉落。前一副本通关之后，下一副本方才开启。"
        }
    }
    OlderList {
        name: "VSCR_闯江湖列表"
        dataId: "闯江湖列表"
        width: parent.width
        height: page.bodyHeight - 200
        cellLength: 300
        点击监听方法: ["闯江湖"]
        emptyText: "江湖尚无副本"
        cell: Component {
            Plate {
                anchors.fill: parent

                // A cleared dungeon's row stands on the chosen ground.
                Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch"; opacity: 0.3 }
                Column {
                    x: Theme.padding; y: 20
                    width: parent.width - 300
                    spacing: 6
                    Row {
                        spacing: 24
                        Label { name: "name0"; tag: ""; size: Theme.largeText; color: Theme.brightGold }
                        Badge { name: "name1"; size: Theme.captionText; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        spacing: 32
                        Caption { name: "name2"; tag: "" }
                        Caption { name: "name3"; tag: "" }
                    }
                    Label { name: "name4"; tag: ""; size: Theme.captionText; width: parent.width }
                    Label { name: "name5"; tag: ""; size: Theme.captionText; width: parent.width }
                    Label { name: "name6"; tag: ""; size: Theme.captionText; width: parent.width }
                }
                Button {
                    name: "点击0"; tag: ""; labelName: "name7"
                    width: 220; height: 100
                    anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
