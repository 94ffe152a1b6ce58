import QtQuick
import Engine
import "../../kit"

// Welcoming the god of wealth: five offerings a cycle, each turned into 蓝灵石 that roll in on five digits.
HubPage {
    id: page
    title: "财神到"

    component Digit: Box {
        property alias name: digit.name

        width: 150
        height: 190
        radius: Theme.smallRadius
        color: Theme.shade
        border { width: Theme.edge; color: Theme.gold }

        Label { id: digit; anchors.centerIn: parent; text: "0"; size: Theme.hugeText; color: Theme.brightGold; bold: true }
    }

    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 380; source: "pic/财神到/财神" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 400; text: "财神临门，紫气化灵"; size: Theme.largeText; color: Theme.brightGold; rimmed: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 480
            spacing: 24

            Digit { name: "T财神元宝1" }
            Digit { name: "T财神元宝2" }
            Digit { name: "T财神元宝3" }
            Digit { name: "T财神元宝4" }
            Digit { name: "T财神元宝5" }
        }
        Panel {
            name: "迎财神展示"
            shown: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 690
            width: 600
            height: 60

            Label { anchors.centerIn: parent; text: "财神赐下蓝灵石"; color: Theme.good; rimmed: true }
        }
    }
    footer: Card {
        Label { name: "T财神剩余机会"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 48

            Row {
                spacing: 12
                Caption { text: "本次投入紫灵石"; size: Theme.text }
                Label { name: "T所需元宝"; color: Theme.brightGold }
            }
            Row {
                spacing: 12
                Caption { text: "现有紫灵石"; size: Theme.text }
                Label { name: "T现有元宝"; color: Theme.brightGold }
            }
        }
        Panel {
            name: "可迎财神"
            width: parent.width
            height: 90

            Paragraph { width: parent.width; align: Text.AlignHCenter; text: "每轮可迎财神五次，投入的紫灵石将化作更多蓝灵石，\n所需紫灵石逐次增加。" }
        }
        Panel {
            name: "不可迎财神"
            shown: false
            width: parent.width
            height: 90

            Paragraph { width: parent.width; align: Text.AlignHCenter; text: "本轮五次机会已经用完，\n明日财神还会再来。" }
        }
        // Holds its place while the button is away, so that the card does not jump during the show.
        Item {
            width: parent.width
            height: Theme.touch + 12

            Button { name: "BTN_迎财神"; label: "迎财神"; anchors.centerIn: parent; width: 320 }
        }
    }

    Later {
        Dialog {
            name: "迎财神结果页面"; title: "财神赐福"; closeName: ""

            Label { name: "T迎财神结果"; width: parent.width; centred: true; wrap: true }
            Actions { Button { name: "确认结果按钮"; label: "收下" } }
        }
    }
    Later {
        Dialog {
            name: "迎财神重置页面"; title: "新一轮"; closeName: ""

            Paragraph { width: parent.width; align: Text.AlignHCenter; text: "财神又来了，本轮的五次机会已经备好。" }
            Actions { Button { name: "确认重置按钮"; label: "知道了" } }
        }
    }
}
