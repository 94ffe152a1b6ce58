import QtQuick
import Engine
import "../../kit"

// Draws in the palace of Dali: free single draws while the day's last, then ten at a time for 灵石.
Page {
    title: "大理皇宫"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 240; height: 240; radius: 120
                Picture { anchors.centerIn: parent; source: "icon/pagoda"; size: 190 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Chip { name: "T元宝"; source: "pic/yuanbao"; width: 300; color: Theme.well }
                Chip { name: "T金叶子"; source: "pic/jinyezi"; width: 300; color: Theme.well }
                Label { name: "T剩余免费次数"; color: Theme.brightGold }
            }
        }
    }
    Card {
        width: parent.width

        Paragraph { text: "皇宫宝库中珍藏无数。每日可免费抽取数次，免费次数用尽之后，可花费灵石十连抽取，每次一百灵石。" }
    }

    footer: [
        Actions {
            Button { name: "单抽按钮"; call: "单抽"; label: "免费单抽" }
            Button { name: "十连抽按钮"; call: "十连抽"; label: "十连抽"; shown: false }
        }
    ]
}
