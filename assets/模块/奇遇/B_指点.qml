import QtQuick
import "../../kit"

HubPage {
    title: "指点"

    Card {
        Paragraph { width: parent.width; text: "以指点经验点拨灵兽，可令其一次提升一级或五级。灵兽等级不可超过宗主等级的四倍。" }
        Actions { Stat { label: "指点经验"; name: "弟子经验卷"; color: Theme.brightGold } }
    }
    Row {
        spacing: 16

        Grade { name: "查看全部"; word: "全部"; countName: "T弟子数量" }
        Grade { name: "查看甲"; word: "甲级"; countName: "T甲弟子数量" }
        Grade { name: "查看乙"; word: "乙级"; countName: "T乙弟子数量" }
        Grade { name: "查看丙"; word: "丙级"; countName: "T丙弟子数量" }
    }
    PagedList {
        name: "弟子列表"
        source: 3007
        rows: 3
        emptyText: "还没有这一品级的灵兽"
        row: ListRow {
            height: 204

            Seal { name: "品质头像"; details: false; x: 24; y: 24; size: 156 }
            Label { name: "弟子名字"; x: 206; y: 26; width: 420; size: Theme.largeText }
            Row {
                x: 206
                y: 100
                spacing: 28
                Stat { name: "弟子等级"; label: "等级" }
                Stat { name: "弟子经验值"; label: "经验" }
            }
            Button { name: "提升一级"; label: "升一级"; quiet: true; x: 790; y: 14; width: 200 }
            Button { name: "提升五级"; label: "升五级"; x: 790; y: 110; width: 200 }
        }
    }
}
