import QtQuick

// The choices of quality and attribute by which a screen narrows a list of qi.
Dialog {
    name: "筛选面板"
    title: "筛选真气"
    closeName: ""

    component Choices: Grid {
        property alias words: choices.model

        columns: 4
        spacing: 16
        Repeater {
            id: choices
            Pressable {
                name: "筛选" + modelData
                width: 196
                Well { anchors.fill: parent; color: tick.shown ? Theme.jade : Theme.well; border { width: 2; color: Theme.hairline } }
                Icon { id: tick; name: "对号"; tag: ""; shown: false; x: 10; y: 28; size: 32; icon: "check-mark"; tint: Theme.brightGold }
                Label { anchors.centerIn: parent; text: modelData }
            }
        }
    }

    Heading { text: "品质" }
    Choices { words: ["金", "神", "仙"] }
    Heading { text: "属性" }
    Choices { words: ["攻击", "防御", "血量", "法力", "暴击", "防暴", "命中", "闪避", "格挡", "破招", "暴伤", "双属性"] }
    Actions {
        Button { name: "取消筛选按钮"; label: "取消"; plain: true }
        Button { name: "确认筛选按钮"; label: "确定" }
    }
}
