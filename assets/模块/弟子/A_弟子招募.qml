import QtQuick
import "../../kit"

Page {
    title: "魂魄招募"

    PagedList {
        source: 3004
        rows: 6
        emptyText: "还没有收集到灵兽魂魄"
        row: ListRow {
            height: 190

            Seal { name: "品质头像"; x: 24; y: 20 }
            Picture { name: "品质白字图"; x: 200; y: 34; size: 48 }
            Label { name: "弟子名字"; x: 260; y: 32; width: 420; size: Theme.largeText }
            Stat { name: "魂魄数量"; label: "魂魄"; x: 200; y: 108; color: Theme.brightGold }
            Panel { name: "招募按钮开关"; x: 764; y: 51; Button { name: "点击招募按钮"; label: "招募" } }
            Panel { name: "已招募开关"; x: 764; y: 74; Label { width: 220; centred: true; text: "已招募"; color: Theme.good } }
            Panel { name: "招募不足开关"; x: 744; y: 76; Caption { name: "T招募还差"; width: 250; centred: true } }
        }
    }
    footer: Actions { Badge { size: Theme.captionText; edged: false; text: "甲级灵兽需30个魂魄，其余需15个" } }
}
