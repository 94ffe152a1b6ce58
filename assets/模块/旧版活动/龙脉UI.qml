import QtQuick
import Engine
import "../../kit"

// The dragon vein: twenty treasures lie in a ring. Each dig spends a parchment and rolls the die; the cell landed on
// gives its treasure once.
Page {
    title: "龙脉"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/dragon-spiral"; size: 170 }
            }
            Paragraph {
                width: parent.parent.width - 220 - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: "龙脉深处埋着二十件宝藏。每次探宝耗一张羊皮纸，掷骰前行，落在哪一格便得那一格的宝藏，每格只得一次。"
            }
        }
        Actions {
            spacing: 24
            Button { name: "BTN_宝藏详情"; label: "宝藏详情"; quiet: true }
            Button { name: "BTN_今日得宝"; label: "今日得宝"; quiet: true }
            Button { name: "BTN_进入探宝"; label: "进入探宝" }
        }
    }

    Later {
        Dialog {
            name: "探宝obj"
            title: "探宝"
            closeName: "BTN_退出探宝"
            cardWidth: 1000

            Row {
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter
                Chip { name: "TEXT_当前羊皮卷数量"; source: "icon/scroll-unfurled"; width: 220; color: Theme.well }
                Label { text: "羊皮纸"; color: Theme.muted; anchors.verticalCenter: parent.verticalCenter }
            }
            Cells {
                name: "探宝列表"
                columns: 5
                spacing: 12
                Repeater {
                    model: 20
                    Node {
                        name: "格" + index
                        width: 168; height: 150
                        Node {
                            name: "面"; tag: ""
                            anchors.fill: parent
                            Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.well; border { width: Theme.edge; color: Theme.hairline } }
                            Label { name: "名字"; tag: ""; x: 4; y: 14; width: 160; centred: true; size: Theme.smallText }
                            Picture { name: "已得"; tag: ""; anchors.centerIn: parent; source: "icon/open-treasure-chest"; size: 80; shown: false }
                            Label { name: "数量"; tag: ""; x: 4; y: 96; width: 160; centred: true; size: Theme.smallText; color: Theme.brightGold }
                        }
                        Picture { name: "标记"; tag: ""; x: 62; y: 52; source: "icon/footprint"; size: 44; shown: false }
                    }
                }
            }
            Row {
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter
                Well {
                    width: 150; height: 150; radius: 24
                    Label { name: "TEXT_探宝倒计时"; anchors.centerIn: parent; text: "探"; size: Theme.hugeText; color: Theme.brightGold }
                }
                Column {
                    spacing: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Caption { text: "密室" }
                    Cells {
                        name: "探宝次数显示Grid"
                        width: 560
                        columns: 10
                        spacing: 8
                        Repeater {
                            model: 20
                            Picture { name: "步" + index; tag: ""; source: "icon/circle"; size: 44 }
                        }
                    }
                }
            }
            // Keeps its place while the button is away for a dig.
            Item {
                width: parent.width; height: Theme.touch + 8
                Actions { Button { name: "BTN_探宝"; label: "探宝" } }
            }
        }
    }

    Later {
        Dialog {
            name: "宝藏Obj"
            title: "可获得宝藏"
            closeName: "BTN_关闭宝藏"

            ScrollView {
                width: parent.width; height: 900
                Stack {
                    name: "宝藏Content"
                    spacing: 8
                }
            }
            Prototype {
                Plate {
                    name: "宝藏obj"
                    width: 832
                    shown: false
                    height: 64
                    Label { name: "文字"; tag: ""; x: 24; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "今日得宝"
            title: "今日得宝"
            closeName: "BTN_关闭今日得宝"

            Stack {
                name: "今日得宝Content"
                spacing: 6
            }
            Prototype {
                Plate {
                    name: "IMG今日得宝"
                    width: 832
                    shown: false
                    height: 52
                    Label { name: "名字"; tag: ""; x: 24; anchors.verticalCenter: parent.verticalCenter }
                    Label { name: "数量"; tag: ""; x: 560; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
                }
            }
            Actions { Button { name: "BTN_确定今日得宝"; label: "确定" } }
        }
    }
}
