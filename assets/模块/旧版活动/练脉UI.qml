import QtQuick
import Engine
import "../../kit"

// Meridian practice: start, go on (with 灵石 or honey), and end it to collect the meridian pills; once the day's
// practices are spent, practise against the cold.
Page {
    title: "练脉"
    closeName: "BTN_关闭"
    closeCall: "CloseUI"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/meditation"; size: 170 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Figure { label: "练脉丹"; name: "TEXT_练脉丹" }
                Figure { label: "今日练功"; name: "TEXT_练功剩余次数" }
                Figure { label: "练功丹"; name: "TEXT_练功丹" }
            }
        }
    }
    Card {
        width: parent.width

        Heading { text: "本次练功" }
        Row {
            spacing: 40
            anchors.horizontalCenter: parent.horizontalCenter
            Figure { label: "可得练脉丹"; name: "TEXT_本次练功获得练脉丹" }
            Label { name: "TEXT_可能翻倍"; text: ""; color: Theme.good }
        }
        Row {
            spacing: 40
            anchors.horizontalCenter: parent.horizontalCenter
            Chip { name: "TEXT_元宝"; source: "pic/yuanbao"; text: "—"; width: 240; color: Theme.well }
            Chip { name: "TEXT_蜂蜜货币"; source: "icon/honey-jar"; text: "—"; width: 240; color: Theme.well }
        }
        Paragraph { text: "练功之后可继续运功，所得或可翻倍；收功便将所得练脉丹收入囊中。每日练功次数有限，用尽之后可御寒再练。" }
    }

    footer: [
        Actions {
            spacing: 24
            Button { name: "BTN_练功"; call: "练功方法"; label: "练功" }
            Button { name: "BTN_继续练功"; call: "继续练功方法"; label: "继续练功"; shown: false }
            Button { name: "BTN_玉蜂蜜"; call: "玉蜂蜜练功"; label: "玉蜂蜜"; quiet: true; shown: false }
            Button { name: "BTN_御寒练功"; call: "御寒练功方法"; label: "御寒练功"; shown: false }
            Button { name: "BTN_调息祛寒"; call: "调息祛寒方法"; label: "调息祛寒"; quiet: true; shown: false }
        },
        Actions {
            spacing: 24
            Button { name: "BTN_收攻"; call: "收攻方法"; label: "收功"; quiet: true }
            Button { name: "BTN_去冲穴"; label: "去冲穴"; quiet: true; shown: false }
        }
    ]
}
