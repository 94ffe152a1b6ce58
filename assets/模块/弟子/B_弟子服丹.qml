import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    readonly property var groups: [["攻击", "攻击"], ["防御", "防御"], ["血量", "血量"], ["内力", "法力"], ["二级", "特殊"]]

    title: "果实"

    Plate {
        height: 290

        Seal { name: "品质图"; details: false; x: 36; y: 34; size: 160 }
        Label { name: "弟子名字"; x: 12; y: 210; width: 208; centred: true }
        Heading { text: "果实加成"; x: 236; y: 14; width: 740; size: Theme.text }
        Grid {
            x: 246; y: 86
            columns: 4
            rowSpacing: 20

            Repeater {
                model: ["攻击", "防御", "血量", "内力", "暴击", "防暴", "命中", "躲闪", "破招", "格挡"]
                Stat { name: "服丹" + modelData; label: modelData === "内力" ? "法力" : modelData; size: Theme.captionText; width: 186 }
            }
        }
    }
    Actions {
        spacing: 16

        Repeater {
            model: page.groups
            Tab { name: modelData[0] + "丹药"; label: modelData[1]; width: 188 }
        }
    }
    Repeater {
        model: page.groups
        Stack { name: modelData[0] + "面板"; shown: index === 0; spacing: 12 }
    }

    Prototype {
        Plate {
            id: fruit
            name: "丹药预制体"
            property bool full: false
            shown: false
            height: 154

            Seal { name: "果实品质图"; details: false; x: 24; y: 15; size: 124 }
            Label { name: "丹药名字"; x: 174; y: 20; size: Theme.largeText; color: Theme.brightGold }
            Stat { name: "作用"; label: "每颗增加"; x: 174; y: 86; color: Theme.good }
            Stat { name: "丹药存量"; label: "持有"; x: 540; y: 26 }
            Row {
                x: 540; y: 86

                Stat { name: "已服num"; label: "已服" }
                Label { text: "/" }
                Label { name: "服用max" }
            }
            Caption { anchors.centerIn: feed; visible: !feed.shown; text: fruit.full ? "已服满" : "暂无果实" }
            Button { id: feed; name: "服丹按钮"; tag: ""; label: "服用"; x: 784; y: 33; width: 200 }
        }
    }
}
