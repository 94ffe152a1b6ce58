import QtQuick
import Engine
import "../../kit"

// What one clear of a dungeon granted: sect experience, silver, each disciple's experience and the rare finds.
Popup {
    title: "闯关奖励"
    closeName: "BTN_返回"

    Row {
        spacing: 48
        anchors.horizontalCenter: parent.horizontalCenter
        Label { name: "TEXT_门派经验"; color: Theme.good; size: Theme.largeText }
        Label { name: "TEXT_银两"; color: Theme.brightGold; size: Theme.largeText }
    }
    Divider {}
    Caption { text: "弟子所得" }
    Stack {
        name: "弟子经验Grid"
        width: parent.width
        spacing: 8

        Prototype {
            Group {
                name: "弟子经验行"
                shown: false
                width: parent?.width ?? 0
                height: 72
                Well {
                    anchors.fill: parent
                    Row {
                        x: Theme.padding
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 40
                        Label { name: "名字"; tag: ""; width: 320; color: Theme.brightGold }
                        Label { name: "等级"; tag: ""; width: 200 }
                        Label { name: "经验"; tag: ""; color: Theme.good }
                    }
                }
            }
        }
    }
    Caption { text: "意外所得" }
    Stack {
        name: "特殊奖励tran"
        width: parent.width
        spacing: 8
        Repeater {
            model: 3
            Label { name: "特殊奖励" + index; tag: ""; shown: false; color: Theme.violet }
        }
    }
    Actions { Button { name: "BTN_返回"; tag: ""; label: "确定"; width: 300 } }
}
