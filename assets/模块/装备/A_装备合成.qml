import QtQuick
import "../../kit"

Page {
    title: "碎片合成"

    PagedList {
        source: 1002
        rows: 6
        emptyText: "还没有装备碎片"
        row: ListRow {
            height: 200

            Seal { name: "品质头像"; x: 24; y: 25 }
            Picture { name: "品质白字图"; x: 198; y: 40; size: 48 }
            Label { name: "名字"; x: 256; y: 38; width: 440; size: Theme.largeText }
            Row {
                x: 198; y: 112

                Stat { name: "数量"; label: "碎片"; color: enough.shown ? Theme.good : Theme.paper }
                Label { text: " / " }
                Label { name: "所需数量" }
            }
            Button { name: "点击合成按钮"; label: "合成"; plain: !enough.shown; x: 785; y: 56; width: 180 }
            Panel { id: enough; name: "是否满足合成条件" }
            Panel { name: "合成不足开关"; x: 500; y: 116; Caption { name: "T合成还差" } }
        }
    }
}
