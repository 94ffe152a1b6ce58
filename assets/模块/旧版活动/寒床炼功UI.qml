import QtQuick
import Engine
import "../../kit"

// The cold bed: a free turn, then paid turns that multiply the power, and the collect that ends the training.
Page {
    title: "寒床炼功"
    closeName: "BTN_返回"

    Card {
        Label { name: "TEXT_当日炼功次数"; anchors.horizontalCenter: parent.horizontalCenter }
        Item {
            width: parent.width
            height: 420
            Icon {
                id: bed
                name: "IMG_炼功动画"
                anchors.centerIn: parent
                size: 360
                icon: "meditation"
                onTriggered: pulse.restart()
                SequentialAnimation {
                    id: pulse
                    NumberAnimation { target: bed; property: "scale"; to: 1.12; duration: 350; easing.type: Easing.OutQuad }
                    NumberAnimation { target: bed; property: "scale"; to: 1; duration: 350; easing.type: Easing.InQuad }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Caption { anchors.verticalCenter: parent.verticalCenter; text: "本次功力" }
            Label { name: "TEXT_本次炼功功力"; size: Theme.titleText; color: Theme.brightGold }
        }
        Label { name: "TEXT_可能翻倍倍数"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.good }
        Label { name: "TEXT_炼功花费"; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Card {
        Paragraph { text: "首次炼功免费，得功力8；再炼需元宝，功力随机翻倍，至多炼四次。收功后功力归入自身，每日可收功三次。" }
    }
    footer: Actions {
        Button { name: "BTN_炼功"; label: "炼功"; width: 300 }
        Group {
            name: "IMG_收功按钮"
            shown: false
            width: 620; height: 108
            Row {
                spacing: 20
                Button { name: "BTN_收功"; label: "收功"; quiet: true; width: 300 }
                Button { name: "BTN_收功1"; label: "直接收功"; plain: true; width: 300 }
            }
        }
    }
}
