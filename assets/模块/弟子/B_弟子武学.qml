import QtQuick
import Engine
import "../../kit"
import "../通用"

Page {
    title: "灵兽根骨"
    header: Button { name: "查看武学说明按钮"; label: "说明"; plain: true; width: 160 }

    Card {
        DetailHeader {
            sealName: "品质图"
            titleName: "弟子名字"
            Stat { name: "武学境界"; label: "境界" }
            Stat { name: "武学等级"; label: "根骨等级"; color: Theme.brightGold }
            Label { name: "弟子资历" }
        }
        Bar { name: "武学经验"; height: 40; Label { name: "武学经验值"; anchors.centerIn: parent; size: Theme.captionText } }
        Grid {
            columns: 2
            spacing: 16
            Repeater {
                model: [["血", "血量"], ["攻", "攻击"], ["防", "防御"], ["内", "法力"]]
                Well {
                    width: 468
                    height: 80
                    Stat { name: "武学" + modelData[0]; label: modelData[1]; x: 28; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
    Card {
        Heading { text: "选择用于修炼的魂魄"; size: Theme.text }
        Item {
            width: parent.width
            height: 660
            ScrollView { height: parent.height; Cells { name: "魂魄父物体"; columns: 5; spacing: 8 } }
            Panel { name: "没有魂魄"; anchors.fill: parent; EmptyNote { text: "没有甲级或乙级灵兽的魂魄" } }
        }
    }
    footer: Actions {
        Button { name: "一键修炼"; label: "一键修炼"; width: 320; quiet: true }
        Button { name: "修炼"; label: "修炼"; width: 320 }
    }

    Prototype {
        Pressable {
            name: "魂魄模板"
            tag: "UI面板"
            call: "选择魂魄"
            shown: false
            width: 182
            height: 212

            Group { name: "选中"; shown: false; anchors.fill: parent; Well { anchors.fill: parent; color: Theme.jade; border { width: Theme.edge; color: Theme.brightGold } } }
            Seal { name: "品质图"; tag: ""; details: false; x: 21; y: 14; size: 140 }
            Label { name: "弟子名字"; tag: ""; x: 6; y: 164; width: 170; size: Theme.captionText; centred: true }
            Badge { name: "魂魄数量"; x: 172 - width; y: 120 }
        }
    }
    Later {
        Dialog {
            name: "一键修炼确认提示"
            title: "一键修炼"
            closeName: "关闭一键修炼确认提示按钮"

            Caption { width: parent.width; centred: true; text: "选择本次修炼消耗的魂魄数量" }
            Actions {
                spacing: 16
                Button { name: "魂魄减"; label: "－"; quiet: true; width: 110 }
                Well { width: 200; height: Theme.touch; Label { name: "消耗魂魄数量"; anchors.centerIn: parent; size: Theme.titleText; color: Theme.brightGold } }
                Button { name: "魂魄加"; label: "＋"; quiet: true; width: 110 }
                Button { name: "魂魄最大"; label: "最大"; quiet: true; width: 140 }
            }
            Label { name: "魂魄总数"; width: parent.width; centred: true }
            Actions { Button { name: "确认一键修炼按钮"; label: "修炼" } }
        }
    }
    Later {
        Dialog {
            name: "武学说明详情"
            title: "根骨说明"
            closeName: "关闭武学说明详情按钮"
            HelpText { text: "灵兽进化一次之后，便可炼化魂魄，提升根骨。\n\n甲级、乙级灵兽的魂魄和根骨精华都能化为根骨经验；根骨每升一级，血量、攻击、防御与法力一同增长。\n\n每项加成都有上限，灵兽的进化次数越多，上限越高。四项全部达到上限后，需再次进化才能继续修炼。" }
        }
    }
}
