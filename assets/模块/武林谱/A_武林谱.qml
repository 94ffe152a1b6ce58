import QtQuick
import Engine
import "../../kit"

Page {
    title: "武林谱"

    component Shelf: Panel {
        id: shelf
        property string word
        property alias source: entries.source
        name: word + "列表"
        width: parent.width
        height: entries.height

        PagedList {
            id: entries
            columns: 4
            row: ListRow {
                height: 220

                Seal { name: "品质图"; details: false; y: 14; anchors.horizontalCenter: parent.horizontalCenter; opacity: cover.shown ? 0.25 : 1 }
                Label { name: shelf.word + "名字"; x: 10; y: 168; width: parent.width - 20; centred: true; size: Theme.captionText }
                Panel {
                    id: cover
                    name: shelf.word + "未解锁"
                    anchors.fill: parent

                    Icon { y: 57; anchors.horizontalCenter: parent.horizontalCenter; icon: "padlock"; tint: Theme.muted }
                    Caption { y: 168; width: parent.width; centred: true; text: "未获得" }
                }
                Pressable { name: "操作0"; anchors.fill: parent }
            }
            rows: 20
        }
    }

    Row {
        spacing: 16

        Tab { name: "弟子tab"; label: "灵兽"; width: 240 }
        Tab { name: "装备tab"; label: "装备"; width: 240 }
        Tab { name: "武功tab"; label: "仙法"; width: 240 }
        Button { name: "武林意志"; tag: "UI大功能按钮"; label: "武林意志"; quiet: true; width: 240 }
    }
    Shelf { word: "弟子"; source: 6601 }
    Later { width: parent.width; Shelf { word: "装备"; source: 6602; shown: false } }
    Later { width: parent.width; Shelf { word: "武功"; source: 6603; shown: false } }
}
