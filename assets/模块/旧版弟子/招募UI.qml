import QtQuick
import "../../kit"

// Recruiting from souls: thirty souls of a disciple not yet owned make the disciple.
Page {
    id: page
    title: "招募"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Paragraph { text: "集齐三十枚魂魄，便可招募尚未结识的侠客入派。" }
    }
    OlderList {
        name: "VSCR_弟子招募"
        y: 180
        width: parent.width
        height: page.bodyHeight - 180
        cellLength: 170
        dataId: "新弟子招募列表"
        点击监听方法: ["招募弟子"]
        emptyText: "尚无魂魄，酒馆寻侠或寻访时可得"
        cell: Component {
            Plate {
                anchors.fill: parent
                // The row's mark.
                Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                Column {
                    x: 32; y: 24
                    spacing: 8
                    Label { name: "name0"; tag: ""; color: Theme.brightGold; size: Theme.largeText }
                    Row {
                        spacing: 24
                        Caption { name: "name1"; tag: "" }
                        Caption { name: "name2"; tag: "" }
                    }
                }
                Button {
                    name: "点击0"; tag: ""; labelName: "name3"
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    width: 220; height: 80
                }
            }
        }
    }
}
