import QtQuick
import Engine
import "../../kit"

// Light-foot training: three trainings a day, each run for a few seconds and claimed for proficiency.
Page {
    title: "轻功"
    closeName: "BTN_返回"

    Group {
        name: "轻功修炼数据"
        components: "qing轻功Model"
        property var all所有轻功修炼sprite: ["pic/轻功/0", "pic/轻功/1", "pic/轻功/2"]
    }

    Card {
        width: parent.width
        Row {
            spacing: Theme.padding
            Well {
                width: 200; height: 200; radius: 100
                Picture { anchors.centerIn: parent; source: "icon/jump-across"; size: 150 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Label { name: "TEXT_首页熟炼度"; color: Theme.brightGold }
                Paragraph { width: 600; text: "修炼轻功可得熟炼度。一键满令之后，尚未开始的修炼品质皆升为五，产出随之翻倍。" }
            }
        }
        Actions { Button { name: "BTN_前往修炼"; label: "前往修炼" } }
    }

    Later {
        Dialog {
            name: "轻功obj"
            title: "轻功修炼"
            closeName: ""
            cardWidth: 980

            Label { name: "TEXT_轻功obj熟炼度"; color: Theme.brightGold }
            OlderList {
                name: "VSCR_轻功列表"
                dataId: "轻功修炼列表"
                width: parent.width
                height: 3 * 190
                cellLength: 170
                点击监听方法: ["点击修炼领取"]
                emptyText: "今日没有可修炼的轻功"
                cell: Component {
                    Well {
                        radius: Theme.radius
                        anchors.fill: parent
                        Row {
                            x: 16
                            spacing: 20
                            anchors.verticalCenter: parent.verticalCenter
                            Picture { name: "icon0"; tag: ""; size: 130 }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                Label { name: "name0"; tag: ""; color: Theme.brightGold }
                                Caption { name: "name1"; tag: "" }
                                Caption { name: "name2"; tag: "" }
                            }
                        }
                        Button { name: "点击0"; tag: ""; labelName: "name3"; quiet: true; width: 240; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
                    }
                }
            }
            Actions {
                spacing: 20
                Button { name: "BTN_全部领取"; label: "全部领取"; quiet: true }
                Button { name: "BTN_一建满令"; label: "一键满令"; quiet: true }
                Button { name: "BTN_一键派遣"; label: "一键派遣"; quiet: true }
            }
            Actions { Button { name: "BTN_返回"; label: "返回"; plain: true } }
        }
    }
}
