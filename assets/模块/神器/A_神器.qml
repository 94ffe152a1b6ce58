import QtQuick
import Engine
import "../../kit"

Page {
    title: "神器"
    time: "dusk"

    PagedList {
        source: 5001
        rows: 3
        emptyText: "神器尚未现世"
        row: ListRow {
            height: 412

            Relic { x: 20; y: 36; width: 340 }
            Label { name: "神器名字"; x: 380; y: 40; size: Theme.titleText; color: Theme.brightGold }
            Stat { name: "神器等级"; label: "修复等级"; x: 770; y: 50 }
            Divider { x: 380; y: 112; width: 590 }
            Caption { name: "T首条效果"; x: 380; y: 130; width: 590; height: 150; wrap: true }
            Button { name: "操作0"; label: "修复"; x: 750; y: 294 }
        }
    }

    Later {
        Dialog {
            name: "神器修复面板"
            titleName: "T神器名字"
            closeName: "关闭神器修复按钮"
            cardWidth: 980

            Actions { Relic { width: 380 } }
            Heading { name: "T神器修复等级" }
            Grid {
                columns: 2
                spacing: Theme.gap

                Repeater {
                    model: ["一", "二", "三", "四"]
                    Well {
                        width: 436; height: 256

                        Column {
                            y: 22; width: parent.width
                            spacing: 16

                            Actions {
                                Label { text: "残器" + modelData; color: Theme.brightGold }
                                Stat { name: "T碎片等级" + index; label: "等级" }
                            }
                            Actions {
                                spacing: 4

                                Caption { name: "T消耗名字" + index }
                                Label { name: "T碎片升级所需" + index; size: Theme.captionText }
                            }
                            Actions { Button { name: "升级碎片" + index; label: "升级" } }
                        }
                    }
                }
            }
            Actions {
                spacing: 60

                Label { name: "T神器碎片剩余"; height: Theme.touch }
                Button { name: "查看效果说明"; label: "查看效果"; quiet: true }
            }
        }
    }
    Later {
        Dialog {
            name: "效果说明面板"
            titleName: "T效果说明神器名字"
            closeName: "关闭效果说明按钮"
            cardWidth: 980

            Actions { Stat { name: "神器等级"; label: "修复等级"; size: Theme.largeText } }
            Grid {
                x: 130
                columns: 2

                Repeater {
                    model: ["血量", "攻击", "防御", "内力", "暴击", "防暴", "命中", "闪避", "格挡", "破招"]
                    Panel {
                        name: modelData + "加成Obj"
                        width: 380; height: 56

                        Stat { name: "T" + modelData + "加成"; label: modelData === "内力" ? "法力" : modelData; color: Theme.good }
                    }
                }
            }
            Heading { text: "每修复一级，激活一条效果"; size: Theme.text }
            ScrollView {
                name: "神器效果父物体"
                height: 920

                Repeater {
                    model: 20
                    Paragraph {
                        name: "效果" + index
                        size: Theme.captionText

                        Divider { y: parent.height + Theme.gap / 2 }
                    }
                }
            }
        }
    }
}
