import QtQuick
import "../../kit"

// The older bag: four pages of the bag, and the pill box.
Page {
    id: page
    title: "包裹"
    closeName: "BTN_返回"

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
    Goods { name: "VSCR_包裹盒子"; dataId: "旧版包裹盒子"; emptyText: "暂无可开启的盒子" }
    Goods { name: "VSCR_包裹材料"; dataId: "旧版包裹材料"; emptyText: "暂无材料" }
    Goods { name: "VSCR_包裹全部"; dataId: "旧版包裹全部"; emptyText: "包裹里空空如也" }
    Goods { name: "VSCR_药匣"; dataId: "旧版药匣"; emptyText: "药匣里还没有丹药" }
}
