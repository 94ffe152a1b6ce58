import QtQuick
import Engine
import "../../kit"

// The pills that one disciple of the first generation has taken, and those it may take.
Page {
    title: "丹药"
    closeName: "BTN_返回"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            Row {
                spacing: Theme.padding
                Well {
                    width: 200; height: 200; radius: 100
                    Picture { name: "IMG_丹药弟子头像"; anchors.centerIn: parent; size: 180 }
                }
                Grid {
                    anchors.verticalCenter: parent.verticalCenter
                    columns: 2
                    columnSpacing: 60
                    rowSpacing: 14
                    Label { name: "TEXT_丹药血属性"; color: Theme.good }
                    Label { name: "TEXT_丹药功属性"; color: Theme.good }
                    Label { name: "TEXT_丹药防属性"; color: Theme.good }
                    Label { name: "TEXT_丹药内力属性"; color: Theme.good }
                }
            }
            Caption { text: "服用丹药所得的二级属性" }
            Group {
                id: gird
                name: "二级属性Gird"
                width: parent.width
                height: 3 * 54
                Repeater {
                    model: ["暴击", "躲闪", "格挡", "防暴", "命中", "破招"]
                    Group {
                        name: "项"; tag: ""
                        x: (index % 2) * gird.width / 2
                        y: Math.floor(index / 2) * 54
                        width: gird.width / 2; height: 48
                        Group {
                            name: "格"; tag: ""
                            anchors.fill: parent
                            Row {
                                spacing: 16
                                Caption { name: "名"; tag: ""; width: 90; text: modelData }
                                Label { name: "值"; tag: "" }
                            }
                        }
                    }
                }
            }
        }
        Card {
            width: parent.width
            Heading { text: "可服丹药" }
            OlderList {
                name: "VSCR_丹药列表"
                dataId: "弟子丹药列表"
                width: parent.width
                height: 700
                cellLength: 150
                点击监听方法: ["服用丹药方法"]
                emptyText: "暂无可服用的丹药"
                cell: Component {
                    Well {
                        radius: Theme.radius
                        anchors.fill: parent
                        Column {
                            spacing: 6
                            Label { name: "name0"; tag: ""; color: Theme.brightGold }
                            Caption { name: "name1"; tag: "" }
                            Label { name: "name2"; tag: "" }
                        }
                        Button { name: "点击0"; tag: ""; label: "服用"; quiet: true; width: 200; anchors.right: parent.right }
                    }
                }
            }
        }
    }
}
