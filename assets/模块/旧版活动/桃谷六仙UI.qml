import QtQuick
import Engine
import "../../kit"

// The six immortals' dice: throw, throw again keeping the peaches, harvest their fate; and the page that spends it.
Page {
    title: "桃谷六仙"
    closeName: "BTN_返回"

    Card {
        Label { name: "TEXT_仙缘值"; size: Theme.largeText; color: Theme.brightGold }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Repeater {
                model: 6
                Well {
                    width: 130; height: 130
                    radius: 65
                    color: Theme.shade
                    Label { name: "TEXT_六仙" + index; anchors.centerIn: parent; size: Theme.titleText; color: Theme.paper }
                }
            }
        }
        Caption { width: parent.width; centred: true; text: "三桃得10仙缘，四桃30，五桃40，六桃60" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60
            Label { name: "TEXT_投掷次数" }
            Label { name: "TEXT_继续投掷次数" }
        }
        Label { name: "TEXT_获得仙缘数量"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.good }
    }
    Card {
        Paragraph { text: "桃谷六仙每日可投掷三次。继续投掷时桃子保留，其余重掷，每日共五次。收获之后方可再掷。" }
    }
    footer: Actions {
        Button { name: "BTN_兑换仙缘"; label: "兑换仙缘"; quiet: true; width: 300 }
        Button { name: "BTN_投掷"; label: "投掷"; width: 300 }
        Button { name: "BTN_继续投掷"; label: "继续投掷"; quiet: true; width: 300; shown: false }
        Button { name: "BTN_收获"; label: "收获"; width: 300; shown: false }
    }

    Later {
        Dialog {
            name: "IMG_兑换仙缘"
            title: "兑换仙缘"
            closeName: "BTN_关闭仙缘兑换"

            Label { name: "TEXT_兑换页仙缘值"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.brightGold }
            OlderList {
                name: "VSCR_仙缘弟子"
                dataId: "仙缘弟子列表"
                width: parent.width
                height: 900
                cellLength: 170
                点击监听方法: ["选择当前仙缘弟子"]
                emptyText: "还没有弟子"
                cell: Component {
                    Well {
                        radius: Theme.radius
                        anchors.fill: parent
                        // The row's mark: gold when it is the chosen one.
                        Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                        Column {
                            x: 24; y: 16
                            spacing: 8
                            Row {
                                spacing: 16
                                Label { name: "name0"; tag: ""; color: Theme.brightGold }
                                Caption { name: "name1"; tag: "" }
                                Label { name: "name2"; tag: "" }
                            }
                            Row {
                                spacing: 24
                                Label { name: "name3"; tag: "" }
                                Label { name: "name4"; tag: ""; color: Theme.good }
                            }
                            Caption { name: "name5"; tag: "" }
                        }
                        Button { name: "点击0"; tag: ""; label: "选择"; quiet: true; width: 180; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
                    }
                }
            }
            Actions {
                Button { name: "BTN_消耗仙缘"; label: "消耗仙缘" }
            }
        }
    }
}
