import QtQuick
import "../../kit"

Page {
    title: "仙法"

    Group {
        name: "武功列表页"
        components: "武功UIC"
        width: parent.width
        height: arts.y + arts.height

        Row {
            spacing: 16

            Grade { name: "查看全部"; word: "全部"; countName: "T武功数量" }
            Grade { name: "查看甲"; word: "甲"; countName: "T甲武功数量" }
            Grade { name: "查看乙"; word: "乙"; countName: "T乙武功数量" }
            Grade { name: "查看丙"; word: "丙"; countName: "T丙武功数量" }
        }
        PagedList {
            id: arts
            y: 108
            source: 2000
            emptyText: "还没有这类仙法"
            row: ListRow {
                height: 204

                Seal { name: "品质头像"; details: false; x: 24; y: 27 }
                Picture { name: "品质白字图"; x: 198; y: 22; size: 48 }
                Label { name: "武功名字"; x: 256; y: 20; width: 300; size: Theme.largeText }
                Stat { name: "武功等级"; label: "等级"; x: 580; y: 26 }
                Row {
                    x: 198; y: 92
                    spacing: Theme.gap

                    Bonus { name: "基础属性Obj"; kind: "T基础属性类型"; value: "T基础属性值" }
                    Bonus { name: "一级面板属性Obj"; kind: "T一级面板属性"; value: "T一级面板属性值" }
                    Bonus { name: "二级面板属性Obj"; kind: "T二级面板属性"; value: "T二级面板属性值" }
                    Bonus { name: "百分比属性Obj"; kind: "T百分比属性"; value: "T百分比属性值" }
                }
                Caption { name: "T装备于"; x: 198; y: 142; width: 370 }
                Caption { name: "T精研等级"; x: 580; y: 142 }
                Button { name: "操作0"; label: "修习"; x: 820; y: 58; width: 164 }
            }
        }
    }
    footer: Row {
        spacing: 16

        Way { name: "武功残章"; label: "残章" }
        Way { name: "秘诀"; label: "秘诀" }
        Way { name: "秘诀兑换"; label: "秘诀兑换" }
        Way { name: "武林意志"; label: "武林意志" }
    }
}
