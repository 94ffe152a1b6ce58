import QtQuick
import Engine
import "../../kit"

// The list of the handbook's pages, and in its place the page that is being read.
Group {
    name: "宝典"
    tag: "UI不检查"
    components: "掌门宝典"
    width: parent.width
    height: 1240

    ScrollView {
        name: "滚动条"
        anchors.fill: parent
        Stack { name: "分页1"; spacing: 16 }
        Stack { name: "分页2"; spacing: 16 }
    }
    Prototype {
        Group {
            name: "JHbookPrefabs"; shown: false; width: 832; height: 170
            Well { anchors.fill: parent }
            Label { name: "title1"; x: 24; y: 16; size: Theme.largeText; color: Theme.brightGold }
            Picture { name: "灵石"; x: 105; y: 20; size: 40; source: "pic/yuanbao" }
            Picture { name: "灵玉"; x: 270; y: 20; size: 40; source: "pic/jinyezi" }
            Caption { name: "title2"; x: 24; y: 76; width: 590; wrap: true }
            Button { name: "LookB"; x: 648; y: 41; width: 160; label: "查看"; quiet: true }
        }
    }
    Group {
        name: "详情页"; shown: false; blocks: true; anchors.fill: parent

        Box { width: parent.width; height: back.y - 24; radius: Theme.smallRadius; color: Theme.paper }
        Column {
            x: Theme.padding; y: x; width: parent.width - 2 * x; spacing: Theme.gap
            Paragraph { name: "副标题"; onDark: false; color: Theme.cinnabar; size: Theme.largeText }
            Divider {}
            Stack {
                id: lines
                name: "文字列表"
                Repeater { model: 7; Paragraph { name: "文字"; width: lines.width; onDark: false; color: Theme.ink } }
            }
        }
        Actions { id: back; y: parent.height - height; Button { name: "返回目录"; call: "关闭本页面"; label: "返回目录"; plain: true } }
    }
}
