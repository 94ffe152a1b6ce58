import QtQuick
import Engine
import "../../kit"

// The first generation's sign-in calendar: thirty days, the sign button, and five chests for the days signed.
Page {
    title: "签到"
    closeName: "BTN_返回"

    Card {
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 6
            spacing: 12
            Repeater {
                model: 30
                Well {
                    width: 136; height: 136
                    radius: Theme.radius
                    Caption { y: 8; width: parent.width; centred: true; size: Theme.smallText; text: "第" + (index + 1) + "天" }
                    Label {
                        name: "TEXT_签到数字" + index
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                        size: Theme.titleText
                        color: Theme.brightGold
                    }
                    Badge {
                        name: "TEXT_已签显示" + index
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                        rotation: -12
                        color: Theme.cinnabar
                        text: "已签"
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Caption { anchors.verticalCenter: parent.verticalCenter; text: "已签到天数" }
            Label { name: "TEXT_总共签到次数"; size: Theme.titleText; color: Theme.brightGold }
        }
    }
    Card {
        Heading { text: "累积签到奖励" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: [2, 5, 10, 17, 26]
                Column {
                    spacing: 8
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 120; source: "图集/宝箱" + (index + 1) + "图/0" }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "签到" + modelData + "天" }
                    Button { name: "BTN_累积奖励" + index; label: "未满足"; quiet: true; width: 160; size: Theme.smallText }
                }
            }
        }
    }
    footer: Actions {
        Button { name: "BTN_签到"; label: "签到"; size: Theme.titleText; width: 440; height: 108 }
    }
}
