import QtQuick
import Engine
import "../../kit"

// The older bag: four pages of the bag, and the pill box.
Page {
    id: page
    title: "包裹"
    closeName: "BTN_返回"

    component Goods: OlderList {
        y: 240
        width: parent.width
        height: page.bodyHeight - 240
        oneLineNum: 2
        cellLength: 240
        shown: false
        点击监听方法: ["查看道具详情", "点击执行方法"]
        cell: Component {
            Well {
                radius: Theme.radius
                anchors.fill: parent
                Pressable {
                    name: "点击0"; tag: ""
                    anchors.fill: parent
                    // The row's mark.
                    Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                }
                Column {
                    x: 24; y: 20
                    width: parent.width - 48
                    spacing: 6
                    Label { name: "name0"; tag: ""; color: Theme.brightGold }
                    Caption { name: "name1"; tag: ""; width: parent.width; wrap: true; size: Theme.captionText }
                }
                Button { name: "点击1"; tag: ""; label: "使用"; quiet: true; width: 150; height: 56; x: parent.width - 174; y: parent.height - 72 }
            }
        }
    }

    Actions {
        width: parent.width
        spacing: 16
        Button { name: "BTN_旧版包裹"; label: "包裹"; width: 260 }
        Button { name: "BTN_旧版药匣"; label: "药匣"; width: 260 }
    }
    Actions {
        y: 120
        width: parent.width
        spacing: 12
        Button { name: "BTN_旧版常用"; label: "常用"; plain: true; width: 200 }
        Button { name: "BTN_旧版盒子"; label: "盒子"; plain: true; width: 200 }
        Button { name: "BTN_旧版材料"; label: "材料"; plain: true; width: 200 }
        Button { name: "BTN_旧版全部"; label: "全部"; plain: true; width: 200 }
    }
    Goods { name: "VSCR_包裹常用"; dataId: "旧版包裹常用"; emptyText: "暂无常用物品" }
    Later { width: parent.width; Goods { y: 0; name: "VSCR_包裹盒子"; dataId: "旧版包裹盒子"; emptyText: "暂无可开启的盒子" } }
    Later { width: parent.width; Goods { y: 0; name: "VSCR_包裹材料"; dataId: "旧版包裹材料"; emptyText: "暂无材料" } }
    Later { width: parent.width; Goods { y: 0; name: "VSCR_包裹全部"; dataId: "旧版包裹全部"; emptyText: "包裹里空空如也" } }
    Later { width: parent.width; Goods { y: 0; name: "VSCR_药匣"; dataId: "旧版药匣"; emptyText: "药匣里还没有丹药" } }
}
