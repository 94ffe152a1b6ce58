import QtQuick
import "../../kit"

// The hints' arrows point at 培养, 同意 and 放弃.
Page {
    title: "灵兽培养"

    Showcase {
        note: "每培养一次消耗5颗培养丹，随机提升一项属性、降低另一项\n灵兽尚有潜力时，提升的比降低的更多"
        Stat { name: "弟子等级"; label: "等级" }
        Stat { name: "潜力num"; label: "潜力"; color: Theme.brightGold }
        Stat { name: "培养丹num"; label: "培养丹"; color: Theme.brightGold }
    }
    Card {
        Grid {
            columns: 2
            spacing: Theme.gap
            Repeater {
                model: [["血", "血量"], ["攻", "攻击"], ["防", "防御"], ["内", "法力"]]
                Well {
                    width: 466
                    height: 104
                    Stat { name: "基础" + modelData[0]; label: modelData[1]; x: 28; size: Theme.largeText; anchors.verticalCenter: parent.verticalCenter }
                    Label { name: "预加" + modelData[0]; size: Theme.largeText; bold: true; anchors { right: parent.right; margins: 28; verticalCenter: parent.verticalCenter } }
                }
            }
        }
    }
    Item {
        width: parent.width
        height: 380

        Actions {
            y: 10
            Repeater {
                model: [1, 10, 100]
                Tab {
                    name: "培养" + modelData + "次"
                    label: modelData + "次"
                    width: 240
                    selected: mark.shown
                    Icon { id: mark; name: parent.name; icon: "check-mark"; size: 36; x: 20; y: 26; shown: index === 0 }
                }
            }
        }
        Button { name: "培养"; label: "培养"; x: 324; y: 155; width: 360; height: 104; size: Theme.largeText }
        Button { name: "同意"; label: "同意"; shown: false; x: 12; y: 236; width: 260; height: 96 }
        Button { name: "放弃"; label: "放弃"; shown: false; plain: true; x: 743; y: 236; width: 260; height: 96 }
    }
}
