import QtQuick
import Engine
import "../../kit"

// The god of wealth arrives: five chances to offer 灵石 and receive a larger sum, shown digit by digit.
Page {
    title: "财神到"
    closeName: "BTN_关闭"
    closeCall: "CloseUI"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/crown-coin"; size: 170 }
            }
            Column {
                width: parent.parent.width - 220 - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Paragraph { name: "TEXT_财神剩余机会"; color: Theme.brightGold }
                Row {
                    spacing: 16
                    Caption { text: "现有灵石"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "TEXT_现有元宝"; source: "pic/yuanbao"; width: 260; color: Theme.well }
                }
            }
        }
    }
    Card {
        width: parent.width

        Heading { text: "财神所赐" }
        // The ten-thousands on the left, the units on the right.
        Row {
            spacing: 20
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: [5, 4, 3, 2, 1]
                Well {
                    width: 140; height: 170
                    Label { name: "TEXT_财神元宝" + modelData; anchors.centerIn: parent; text: "0"; size: 72; bold: true; color: Theme.brightGold }
                }
            }
        }
    }

    footer: [
        Row {
            spacing: 16
            anchors.horizontalCenter: parent.horizontalCenter
            Group {
                name: "IMG_迎财神所需"
                width: 340; height: 88
                Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.shade }
                Row {
                    x: 20
                    spacing: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Caption { text: "所需"; anchors.verticalCenter: parent.verticalCenter }
                    Chip { name: "TEXT_所需元宝"; source: "pic/yuanbao"; width: 220; color: Theme.well }
                }
            }
            Button { name: "BTN_迎财神"; label: "迎财神" }
        }
    ]
}
