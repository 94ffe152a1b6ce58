import QtQuick
import "../../kit"

// The event tower's points shop: a screen within that screen.
Dialog {
    name: "锁妖塔积分商店面板"; components: "锁妖塔商店C"; title: "积分商店"; closeName: "关闭锁妖塔商店"; cardWidth: 1000

    Label { name: "T库存锁妖塔积分"; width: parent.width; centred: true; color: Theme.brightGold }
    PagedList {
        source: 4418
        rows: 4
        emptyText: "商店暂未上架"
        row: ListRow {
            Label { name: "兑换物名字"; x: 28; y: 20; width: 640 }
            Caption { name: "T简介"; x: 28; y: 70; width: 660; height: 80; wrap: true; size: Theme.smallText }
            Label { name: "T兑换所需"; x: 28; y: 160; size: Theme.captionText; color: Theme.brightGold }
            Caption { name: "T剩余兑换数量"; x: 380; y: 160 }
            Button { name: "操作0"; label: "兑换"; x: 716; y: 66; width: 170 }
        }
    }
    Dialog {
        name: "兑换面板"; title: "兑换数量"; closeName: ""; cardWidth: 800
        Label { name: "T所选商品"; width: parent.width; centred: true }
        Stepper { prefix: "兑换" }
        Actions {
            Button { name: "取消兑换按钮"; label: "取消"; plain: true }
            Button { name: "确定兑换按钮"; label: "兑换" }
        }
    }
}
