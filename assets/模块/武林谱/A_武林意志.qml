import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "武林意志"

    Card {
        id: totals
        spacing: 12

        Caption { text: "集齐一组灵兽即可达成，加成对全体上阵灵兽生效" }
        Grid {
            columns: 4
            rowSpacing: 8

            Repeater {
                model: [["血", "血量"], ["攻", "攻击"], ["防", "防御"], ["内", "法力"], ["势", "气势"], ["暴击"], ["防暴"],
                    ["格挡"], ["破防", "破招"], ["命中"], ["闪避"]]

                Stat { name: modelData[0] + "加成"; label: modelData[1] ?? modelData[0]; width: 236; color: Theme.good }
            }
        }
    }
    ScrollView {
        name: "掌握列表Content"
        height: page.bodyHeight - totals.height - Theme.gap
        spacing: 16

        Prototype {
            Plate {
                id: set
                property bool achieved: false
                name: "意志模板"
                tag: "UI不检查"
                shown: false
                height: 320

                Label { name: "名字"; x: 32; y: 20; size: Theme.largeText; color: Theme.brightGold }
                Group {
                    name: "弟子"
                    x: 20; y: 92
                    holder: members

                    Row {
                        id: members

                        Prototype {
                            Group {
                                name: "成员模板"
                                shown: false
                                width: 170
                                height: 200

                                Seal { name: "品质图"; x: 10; opacity: cover.shown ? 0.3 : 1 }
                                Label { name: "弟子名字"; y: 158; width: parent.width; centred: true; size: Theme.captionText; color: cover.shown ? Theme.muted : Theme.paper }
                                Icon { id: cover; name: "Panel"; x: 53; y: 43; icon: "padlock"; tint: Theme.muted }
                            }
                        }
                    }
                }
                Group {
                    name: "加成"
                    x: 760; y: 92

                    Column {
                        Repeater {
                            model: ["血量", "攻击", "防御", "法力", "气势", "暴击", "防暴", "格挡", "破招", "命中", "闪避"]

                            Group {
                                name: modelData
                                width: 220
                                height: 41

                                Stat { name: "数值"; label: modelData; size: Theme.captionText; color: set.achieved ? Theme.good : Theme.muted }
                            }
                        }
                    }
                }
                Label { name: "达成情况"; x: 760; y: 26; color: set.achieved ? Theme.good : Theme.muted }
            }
        }
    }
}
