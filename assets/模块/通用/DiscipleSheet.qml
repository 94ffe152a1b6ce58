import QtQuick
import Engine
import "../../kit"

// What 弟子资料页 paints below the portrait: story, values, talent art and bonds, with the two dialogs about bonds.
Column {
    // Stand beside the talent art's name.
    property alias talentFacts: talent.content

    width: parent.width
    spacing: Theme.gap

    Paragraph { name: "T人物介绍"; size: Theme.captionText; color: Theme.muted }
    Well {
        height: values.height + 2 * Theme.gap
        Grid {
            id: values
            x: Theme.padding
            y: Theme.gap
            columns: 2
            rowSpacing: 10
            Stat { width: 400; label: "攻击"; name: "面板攻击" }
            Stat { label: "防御"; name: "面板防御" }
            Stat { label: "血量"; name: "面板血量" }
            Stat { label: "法力"; name: "面板内力" }
        }
    }

    Heading { text: "天赋仙法"; size: Theme.text }
    Actions { id: talent; Label { name: "T天赋武功"; size: Theme.largeText; anchors.verticalCenter: parent.verticalCenter } }
    Paragraph { name: "T天赋武功介绍"; size: Theme.captionText; centred: true }

    Heading { text: "羁绊"; size: Theme.text }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 12
        Repeater {
            model: 7
            Well {
                visible: bond.text !== ""
                width: 264
                height: 60
                Label { id: bond; name: "缘分" + (index + 1); anchors { fill: parent; margins: 8 } size: Theme.captionText; centred: true }
            }
        }
    }
    Caption { name: "T无缘分"; tag: "UI面板"; width: parent.width; centred: true; text: "这只灵兽暂无羁绊" }
    Actions {
        Button { name: "缘分详情"; label: "羁绊详情"; quiet: true }
        Button { name: "查看缘分说明按钮"; label: "羁绊说明"; plain: true }
    }

    Dialog {
        name: "缘分详情"
        titleName: "缘分标题"
        closeName: "关闭缘分详情"
        Repeater { model: 7; Paragraph { name: "缘分描述" + (index + 1); size: Theme.captionText } }
    }
    Later {
        Dialog {
            name: "缘分说明详情"
            title: "羁绊说明"
            closeName: "关闭缘分说明详情按钮"
            HelpText { text: "每只灵兽都有与自己投缘的装备、仙法和伙伴。\n\n上阵后,为它穿戴指定的装备、修习指定的仙法,或让它与指定的灵兽一同上阵,即可激活羁绊,按比例提升属性。\n\n多条羁绊可以同时生效。" }
        }
    }
}
