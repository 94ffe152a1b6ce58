import QtQuick
import Engine
import "../../kit"

// The bone level of one disciple of the first generation: its experience, what a level adds, and the totals.
Page {
    title: "根骨"
    closeName: "BTN_返回"

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            Row {
                spacing: Theme.gap
                Label { name: "TEXT_根骨弟子名字"; size: Theme.titleText; color: Theme.brightGold }
                Caption { text: "等级"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TEXT_根骨弟子等级"; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: Theme.gap
                Caption { text: "根骨等级" }
                Label { name: "TEXT_弟子根骨等级" }
                Caption { text: "修炼消耗根骨石" }
                Label { name: "TEXT_弟子根骨当前消耗" }
            }
            Bar {
                name: "IMG_弟子经验条"
                width: parent.width
                Label { name: "TEXT_弟子根骨经验"; anchors.centerIn: parent; size: Theme.captionText }
            }
        }
        Row {
            spacing: Theme.gap
            Card {
                width: (column.width - Theme.gap) / 2
                Heading { text: "当前加成" }
                Rows { name: "根骨当前属性Grid" }
            }
            Card {
                width: (column.width - Theme.gap) / 2
                Heading { text: "下一级加成" }
                Rows { name: "根骨下级属性Grid" }
            }
        }
        Card {
            width: parent.width
            Heading { text: "根骨属性" }
            Rows { name: "弟子根骨属性Grid" }
            Paragraph { text: "修炼根骨需消耗根骨石，经验满后根骨升级，四项属性随之增长。" }
            Actions {
                spacing: Theme.gap
                Button { name: "BTN_一键修炼根骨"; label: "一键修炼"; quiet: true; width: 280 }
                Button { name: "BTN_修炼根骨"; label: "修炼根骨"; width: 280 }
            }
        }
    }
}
