import QtQuick
import "../../kit"

Page {
    title: "灵气阁"

    // The six offers of this round, two to a line.
    PagedList {
        rows: 6
        columns: 2
        emptyText: "灵气阁尚未开张，请稍后再来"
        source: 4403
        row: ListRow {
            height: 344

            Seal { name: "品质图"; x: 24; y: 24; size: 132 }
            Label {
                name: "T灵珠名字"
                x: 172; y: 30; width: parent.width - 190; height: 100
                wrap: true; size: Theme.largeText
            }
            Panel {
                name: "元宝开关"
                x: 172; y: 160; width: 220; height: 56

                Chip { name: "T元宝价格"; anchors.fill: parent; source: "pic/yuanbao"; color: Theme.well }
            }
            Panel {
                name: "灵珠碎片开关"
                x: 172; y: 160; width: 220; height: 56

                Chip { name: "T碎片价格"; anchors.fill: parent; source: "pic/道具图/198"; color: Theme.well }
            }
            Button { name: "操作0"; labelName: "T购买文字"; x: 24; y: 240; width: parent.width - 48 }
        }
    }
    footer: Card {
        Row {
            width: parent.width
            spacing: 24

            Column {
                width: parent.width - refresh.width - 24
                spacing: 8

                Label { name: "T剩余灵珠碎片"; color: Theme.brightGold }
                Label { name: "T刷新免费倒计时"; size: Theme.captionText; color: Theme.good; text: "正在打听新货……" }
            }
            Button { id: refresh; name: "刷新灵珠按钮"; label: "刷新"; quiet: true; width: 240; anchors.verticalCenter: parent.verticalCenter }
        }
        Caption { width: parent.width; wrap: true; text: "免费次数用完后，每次刷新消耗一枚灵气阁刷新令，没有刷新令则花费20灵石。" }
    }
}
