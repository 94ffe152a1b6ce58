import QtQuick
import Engine
import "../../kit"

// The tavern: gold buys one or ten meetings with wandering heroes, and each meeting's yield is listed below.
Page {
    id: page
    title: "酒馆"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Paragraph { text: "酒馆之中常有侠客往来。结识已入门下的侠客，可得其魂魄三十枚。" }
        Group {
            name: "酒馆活动"
            width: parent.width
            height: 80
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24
                Badge { text: "今日侠客" }
                Node {
                    name: "text活动弟子array"
                    width: childrenRect.width; height: 60
                    Row {
                        spacing: 24
                        Label { name: "活动弟子1"; color: Theme.brightGold; size: Theme.largeText }
                        Label { name: "活动弟子2"; color: Theme.brightGold; size: Theme.largeText }
                    }
                }
            }
        }
        Actions {
            spacing: Theme.gap
            Button { name: "BTN_寻侠一次"; label: "寻侠一次  300"; width: 340 }
            Button { name: "BTN_寻侠十次"; label: "寻侠十次  3000"; width: 360 }
        }
    }
    Card {
        y: 460
        width: parent.width
        Heading { text: "所得" }
        Stack { name: "获得显示父物体"; width: parent.width; spacing: 10 }
        Prototype {
            Label { name: "text酒馆获得"; components: "text酒馆获得C"; shown: false; color: Theme.brightGold }
        }
    }
}
