import QtQuick
import "../../kit"

Page {
    title: "秘诀合成"

    Card { Paragraph { text: "集齐十张相同的残页，即可合成一本秘诀。"; centred: true } }
    PagedList {
        source: 2901
        rows: 6
        emptyText: "还没有秘诀残页"
        row: ListRow {
            height: 176

            Icon { x: 32; y: 32; size: 112; icon: "scroll-unfurled"; tint: Theme.gold }
            Label { name: "名字"; x: 176; y: 28; width: 600; size: Theme.largeText }
            Stat { name: "T进度"; label: "残页"; x: 176; y: 100 }
            Button { name: "秘诀合成按钮"; label: "合成"; x: 820; y: 44; width: 164 }
        }
    }
}
