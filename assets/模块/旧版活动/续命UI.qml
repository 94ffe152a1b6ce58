import QtQuick
import Engine
import "../../kit"

// Life extension: six dice a few times a day. The peaches (the ones) lengthen life; the result raises merit and the
// familiarity with the immortal of long life.
Page {
    title: "续命"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 200; height: 200; radius: 100
                Picture { anchors.centerIn: parent; source: "icon/peach"; size: 150 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Label { name: "T熟落度等级"; color: Theme.brightGold; size: Theme.largeText }
                Row {
                    spacing: 16
                    Caption { text: "熟络度" }
                    Label { name: "T当前熟络度" }
                }
                Label { name: "T当前善恶值" }
            }
        }
    }
    Card {
        width: parent.width

        Heading { text: "掷骰" }
        Row {
            spacing: 24
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["one", "two", "three", "four", "five", "six"]
                Well {
                    width: 120; height: 120
                    Picture { anchors.centerIn: parent; source: "icon/dice-six-faces-" + modelData; size: 96 }
                }
            }
        }
        Row {
            spacing: 60
            anchors.horizontalCenter: parent.horizontalCenter
            Label { name: "T投掷次数" }
            Label { name: "T免费改运" }
        }
        Actions { Button { name: "BTN_投掷"; call: "掷方法"; label: "投掷" } }
    }
    Later {
        width: parent.width
        Card {
            name: "投掷结果显示"
            shown: false
            width: parent.width

            Heading { text: "本次结果" }
            Label { name: "T本次善恶值增加"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.titleText; color: Theme.good }
            Label { name: "T指定经验增加"; anchors.horizontalCenter: parent.horizontalCenter; text: "掷出桃子越多，熟络度增得越多"; color: Theme.muted }
            Actions {
                spacing: 24
                Button { name: "BTN_免费改运"; call: "免费改运方法"; label: "免费改运"; quiet: true }
                Button { name: "BTN_确定结果"; call: "确定结果方法"; label: "确定结果" }
            }
        }
    }
}
