import QtQuick
import Engine
import "../../kit"

// The princess outing: the red packet that her absence fills, and the day's extra reward.
HubPage {
    id: page
    title: "仙子出游"

    component Amount: Label {
        property string caption
        property string unit: "灵石"

        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.largeText
        color: Theme.brightGold

        Caption { anchors { right: parent.left; rightMargin: 16; verticalCenter: parent.verticalCenter } text: parent.caption; size: Theme.text }
        Caption { anchors { left: parent.right; leftMargin: 16; verticalCenter: parent.verticalCenter } text: parent.unit; size: Theme.text }
    }

    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 440; source: "pic/郡主出游/红包" }
        Label { name: "T活动结束时间"; anchors.horizontalCenter: parent.horizontalCenter; y: 500; size: Theme.largeText; color: Theme.brightGold; rimmed: true }
        Button { name: "查看说明按钮"; label: "活动说明"; quiet: true; x: 40; y: 20; width: 220 }
    }
    footer: Card {
        Column {
            width: parent.width
            spacing: 18

            Amount { name: "T今日消费元宝"; caption: "今日消费" }
            Amount { name: "T累计消费元宝"; caption: "累计消费" }
            Amount { name: "T红包放入金叶子"; caption: "红包已存入"; unit: "金叶子" }
        }
        Paragraph { name: "T额外奖励"; align: Text.AlignHCenter; color: Theme.brightGold }
        Actions { Button { name: "领红包按钮"; label: "领取红包"; shown: false; size: Theme.largeText; width: 400; height: 110 } }
    }

    Later {
        Dialog {
            name: "说明详情"; title: "活动说明"; closeName: "关闭说明详情按钮"

            Paragraph {
                width: parent.width
                text: "一、仙子出游期间，掌门消耗的紫灵石将按比例存入红包。\n\n二、单日消耗满5000紫灵石，额外奖励一并存入红包。\n\n三、仙子归来后即可领取红包，每位掌门限领一次，请及时领取。"
            }
        }
    }
}
