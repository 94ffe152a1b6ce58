import QtQuick
import "../../kit"

// One of the carnival's exchanges: a screen within the hub. `kind` is 福利, 豪华 or 集字; the stock line comes from
// the one who uses it.
Dialog {
    id: shop
    property string kind
    property int source
    default property alias stock: stockRow.data

    name: kind + "兑换面板"
    components: "狂欢" + kind + "兑换C"
    title: kind === "集字" ? "集字兑换" : kind + "兑换"
    closeName: "关闭" + kind + "兑换"
    cardWidth: 1040

    Row { id: stockRow; anchors.horizontalCenter: parent.horizontalCenter; spacing: 36 }
    PagedList {
        source: shop.source
        rows: 4
        emptyText: "本期暂无可兑换的商品"
        row: ListRow {
            Label { name: "兑换物名字"; x: 28; y: 18; width: 660 }
            Caption { name: "T简介"; x: 28; y: 64; width: 660; height: 70; wrap: true; size: Theme.smallText }
            Label { name: "T兑换所需"; x: 28; y: 140; width: 460; size: Theme.captionText; color: Theme.brightGold }
            Caption { name: "T剩余兑换数量"; x: 500; y: 144; size: Theme.smallText }
            Button { name: "操作0"; label: "兑换"; x: 716; y: 50; width: 170 }
        }
    }
    Dialog {
        name: "兑换面板_" + shop.kind; title: "兑换数量"; closeName: ""; cardWidth: 800

        Label { name: "T所选商品"; width: parent.width; centred: true }
        Stepper { prefix: "兑换" }
        Actions {
            Button { name: "取消兑换按钮"; label: "取消"; plain: true }
            Button { name: "确定兑换按钮"; label: "兑换" }
        }
    }
}
