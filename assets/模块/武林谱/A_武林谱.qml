import QtQuick
import "../../kit"

Page {
    title: "武林谱"

    Row {
        spacing: 16

        Tab { name: "弟子tab"; label: "灵兽"; width: 240 }
        Tab { name: "装备tab"; label: "装备"; width: 240 }
        Tab { name: "武功tab"; label: "仙法"; width: 240 }
        Button { name: "武林意志"; tag: "UI大功能按钮"; label: "武林意志"; quiet: true; width: 240 }
    }
    Shelf { word: "弟子"; source: 6601 }
    Shelf { word: "装备"; source: 6602; shown: false }
    Shelf { word: "武功"; source: 6603; shown: false }
}
