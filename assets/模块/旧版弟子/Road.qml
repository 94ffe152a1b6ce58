import QtQuick
import Engine
import "../../kit"

// One road: where it leads, its countdown, its price and its buttons.
Card {
    id: road
    property string key
    property string place
    property string blurb
    property int price
    property bool featured: false

    width: parent.width

    Row {
        width: parent.width
        spacing: Theme.gap

        Column {
            width: parent.width - (road.featured ? 160 + Theme.gap : 0)
            spacing: 10

            Heading { text: road.place }
            Paragraph { width: parent.width; text: road.blurb }
            Row {
                spacing: Theme.gap
                Label { name: "TEXT_" + road.key + "倒计时"; color: Theme.good }
                Label { name: "TEXT_" + road.key + "元宝数"; text: "紫灵石 " + road.price; color: Theme.brightGold }
            }
        }
        Column {
            visible: road.featured
            spacing: 6

            Well {
                width: 160; height: 160; radius: 80
                visible: featuredButton.shown
                Medallion {
                    id: featuredButton
                    name: "BTN_" + road.key + "活动头像"
                    anchors.centerIn: parent
                    label: "奇遇"
                    shown: false
                }
            }
        }
    }
    Actions {
        spacing: Theme.gap
        Button { name: "BTN_" + road.key + "寻侠奖励"; label: "可遇弟子"; quiet: true; width: 280 }
        Button { name: "BTN_" + road.key + "寻侠"; label: "寻访"; width: 280 }
    }
}
