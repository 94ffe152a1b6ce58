import QtQuick
import Engine
import "../../kit"

Page {
    header: [
        Tab { name: "普通道具tab"; label: "道具"; width: 212 },
        Tab { name: "盒子道具tab"; label: "宝箱"; width: 212 },
        Tab { name: "令牌道具tab"; label: "令牌"; width: 212 },
        Tab { name: "材料道具tab"; label: "材料"; width: 212 }
    ]

    // The other tabs are built as they are first chosen.
    ItemList { name: "普通道具列表"; source: 9902; emptyText: "还没有道具" }
    Later { width: parent.width; holds: "盒子道具列表"; ItemList { name: "盒子道具列表"; source: 9903; emptyText: "还没有宝箱"; shown: false } }
    Later { width: parent.width; holds: "令牌道具列表"; ItemList { name: "令牌道具列表"; source: 9904; emptyText: "还没有令牌"; shown: false } }
    Later { width: parent.width; holds: "材料道具列表"; ItemList { name: "材料道具列表"; source: 9905; emptyText: "还没有材料"; shown: false } }

    Later {
        Dialog {
            name: "道具使用面板"
            title: "使用道具"
            closeName: "关闭道具使用按钮"

            Actions { Seal { name: "使用道具图"; details: false } }
            Label { name: "使用道具name"; width: parent.width; centred: true }
            Quantity { byTens: true }
            Caption { name: "数量总数"; width: parent.width; centred: true }
            Actions {
                Button { name: "取消使用道具"; label: "取消"; plain: true }
                Button { name: "确定使用道具"; label: "使用" }
            }
        }
    }
    Later {
        Dialog {
            name: "道具选择面板"
            title: "选择一项奖励"
            closeName: "关闭道具选择使用按钮"

            Cells {
                name: "道具选择父物体"
                columns: 3

                Repeater {
                    model: 6
                    Group {
                        name: "选项"
                        width: 250
                        height: 290

                        Well { anchors.fill: parent }
                        Label { name: "名字"; tag: ""; y: 182; width: parent.width; height: 96; wrap: true; centred: true }
                        Pressable {
                            name: "选择"; tag: ""; call: "选择道具"; argument: index
                            anchors.fill: parent

                            Group {
                                name: "选中"
                                anchors.fill: parent

                                Well { anchors.fill: parent; color: "transparent"; border { width: 2 * Theme.edge; color: Theme.brightGold } }
                                Icon { x: 200; y: 12; size: 38; icon: "check-mark"; tint: Theme.brightGold }
                            }
                        }
                        Seal { name: "头像"; tag: ""; details: false; x: 50; y: 22 }
                    }
                }
            }
            Quantity { prefix: "选择" }
            Caption { name: "选择数量总数"; width: parent.width; centred: true }
            Actions {
                Button { name: "取消选择使用道具"; label: "取消"; plain: true }
                Button { name: "确定选择使用道具"; label: "确定" }
            }
        }
    }
}
