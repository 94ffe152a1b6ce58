import QtQuick
import "../../kit"

HubPage {
    id: page
    titleName: "T标题"
    title: "聚宝银盆"

    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 520; source: "pic/赞助返利/聚宝盆" }
        Label { name: "T返利充值倒计时"; anchors.horizontalCenter: parent.horizontalCenter; y: 600; size: Theme.largeText; color: Theme.brightGold; rimmed: true }
    }
    footer: Card {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Caption { text: "本次累计发电"; size: Theme.text }
            Label { name: "T本次总赞助金额"; size: Theme.largeText; color: Theme.brightGold }
            Caption { text: "元"; size: Theme.text }
        }
        Paragraph {
            name: "T聚宝银盆说明"
            shown: false
            align: Text.AlignHCenter
            text: "财神驾临的这一日，训练师每次发电的金额都会存入聚宝银盆。\n财神离开后，银盆每日返还紫灵石，每日可领取一次。"
        }
        Paragraph {
            name: "T聚宝金盆说明"
            shown: false
            align: Text.AlignHCenter
            text: "财神再临，这一日发电的金额都会存入聚宝金盆。\n财神离开后，金盆每日返还紫灵石，每日可领取一次。"
        }
        Panel {
            name: "G今日可领取金额"
            shown: false
            width: parent.width
            height: 64

            Row {
                anchors.centerIn: parent
                spacing: 12

                Caption { text: "今日可领取"; size: Theme.text }
                Label { name: "T今日可领取金额"; size: Theme.largeText; color: Theme.brightGold }
                Caption { text: "紫灵石"; size: Theme.text }
            }
        }
        Actions { Button { name: "领取返利按钮"; label: "领取返利"; shown: false; size: Theme.largeText; width: 400; height: 110 } }
    }

    Dialog {
        name: "返利结果页面"
        title: "领取成功"
        closeName: ""

        Label { name: "T结果"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
        Actions { Button { name: "确认结果按钮"; label: "确定" } }
    }
}
