import QtQuick
import Engine
import "../../kit"

// The beasts whose bonds a piece of equipment or an art activates.
Column {
    id: strip
    property string cellName

    width: parent.width
    spacing: Theme.gap

    Heading { text: "可激活羁绊"; size: Theme.text }
    ScrollView {
        height: Math.min(cells.height, 290)
        Cells { id: cells; name: "缘分父物体"; columns: 5; spacing: 8 }
    }
    Caption { name: "T无缘分"; width: parent.width; centred: true; text: "暂无灵兽与之结缘" }
    Prototype {
        Group {
            name: strip.cellName
            tag: "UI面板"
            shown: false
            width: 158
            height: 170
            Seal { name: "头像"; x: (parent.width - width) / 2; size: 126 }
            Label { name: "名字"; y: 130; width: parent.width; size: Theme.smallText; centred: true }
        }
    }
}
