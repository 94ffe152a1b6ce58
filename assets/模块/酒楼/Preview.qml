import QtQuick
import "../../kit"

// What the pools hold. The screen scrolls to fixed offsets, so the sections keep their heights.
Dialog {
    name: "怪兽详情常驻"
    titleName: "T怪物预览标题"
    closeName: "关闭灵兽预览"
    cardWidth: 980

    component Section: Panel {
        id: section
        property alias title: heading.text
        property int slots
        property int seal: 118
        width: parent.width
        height: grid.y + grid.height + 50

        Heading { id: heading }
        Grid {
            id: grid
            x: (parent.width - columns * (section.seal + columnSpacing) + columnSpacing) / 2
            y: 70
            columns: Math.floor(section.width / (section.seal + columnSpacing))
            columnSpacing: 26
            rowSpacing: 48

            Repeater {
                model: section.slots
                Seal {
                    name: "灵兽"; tag: ""; size: section.seal
                    Label { name: "名字"; tag: ""; x: -13; y: parent.height + 2; width: parent.width + 26; centred: true; size: Theme.smallText }
                }
            }
        }
    }

    ScrollView {
        name: "怪物预览Content"
        height: 900
        spacing: 0

        Section { name: "橙卡预览"; title: "金色灵兽"; slots: 15; seal: 150; height: 699 }
        Section { name: "紫卡预览"; title: "紫色灵兽"; slots: 24; height: 749 }
        Section { name: "蓝卡预览"; title: "蓝色灵兽"; slots: 42 }
    }
}
