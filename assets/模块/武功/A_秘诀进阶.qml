import QtQuick
import "../../kit"

Page {
    title: "秘诀进阶"

    Card {
        name: "未选秘诀"

        Book {}
        Line { text: "尚未选择可进阶的秘诀"; color: Theme.muted }
    }
    Card {
        name: "进阶内容"
        shown: false
        spacing: 44

        Heading { text: "进阶预览" }
        Row {
            Column {
                width: 420
                spacing: Theme.gap

                Book { name: "攻防血内白字图" }
                Line { name: "秘诀名字" }
                Actions { spacing: 0; Label { text: "+" } Label { name: "进阶等级" } }
            }
            Label { y: 90; width: 112; text: "→"; centred: true; size: Theme.hugeText; color: Theme.brightGold }
            Column {
                width: 420
                spacing: Theme.gap

                Book { name: "攻防血内白字图2"; tint: Theme.brightGold }
                Line { name: "秘诀名字2" }
                Line { name: "进阶等级2"; color: Theme.good }
            }
        }
        Line { name: "T效果加成"; color: Theme.good }
        Heading { text: "所需材料" }
        Cost { needed: "需要武穆残卷"; held: "拥有武穆残卷" }
        Cost { needed: "需要水阁令"; held: "拥有水阁令" }
        Actions { Button { name: "进阶按钮"; label: "进阶"; width: 320 } }
    }
}
