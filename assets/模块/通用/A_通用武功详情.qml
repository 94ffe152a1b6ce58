import QtQuick
import "../../kit"

Popup {
    // A line collapses when both of its texts are hidden.
    component Bonus: Row {
        property alias kind: kind.name
        property alias amount: amount.name
        Label { id: kind; width: 220; color: Theme.muted }
        Label { id: amount; color: Theme.good }
        visible: kind.shown
    }

    title: "仙法详情"

    DetailHeader {
        sealName: "武功图标"
        titleName: "武功名字"
        Stat { label: "等级"; name: "T武功等级" }
        Stat { label: "精研"; name: "T精研等级" }
    }
    Paragraph { name: "T简介"; color: Theme.muted }
    Well {
        height: bonuses.height + 2 * Theme.gap
        Column {
            id: bonuses
            x: Theme.padding
            y: Theme.gap
            spacing: 10
            Bonus { kind: "T基础属性类型"; amount: "T基础属性值" }
            Bonus { kind: "T一级面板属性"; amount: "T一级面板属性值" }
            Bonus { kind: "T二级面板属性"; amount: "T二级面板属性值" }
            Bonus { kind: "T百分比属性"; amount: "T百分比属性值" }
        }
    }
    Stack {
        name: "秘诀加成"
        spacing: 8
        Heading { text: "秘诀加成"; size: Theme.text }
        Repeater { model: 3; Paragraph { name: "T秘诀加成" + index; centred: true } }
        Caption { name: "T无秘诀"; width: parent.width; centred: true; text: "尚未装配秘诀" }
    }
    BondStrip { cellName: "品质图" }
    Actions {
        visible: comprehend.shown
        Button { id: comprehend; name: "参悟按钮"; label: "参悟" }
        Button { name: "精研按钮"; label: "精研"; quiet: true }
        Button { name: "秘诀按钮"; label: "秘诀"; quiet: true; shown: false }
        Button { name: "分解按钮"; label: "分解"; plain: true }
    }
    Actions {
        visible: replace.shown
        Button { id: replace; name: "更换按钮"; label: "更换"; quiet: true }
        Button { name: "卸下按钮"; label: "卸下"; plain: true }
    }
}
