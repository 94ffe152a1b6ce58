import QtQuick
import Engine
import "../../kit"

// The board: stones placed during the day's hours, the first five for silver and the rest for 灵石.
Page {
    title: "烂柯棋阵"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/empty-chessboard"; size: 170 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Label { name: "TEXT_下棋次数"; color: Theme.brightGold }
                Label { name: "TEXT_下棋积分"; color: Theme.brightGold }
                Chip { name: "TEXT_元宝显示"; source: "pic/yuanbao"; text: ""; width: 300; color: Theme.well }
            }
        }
    }
    Card {
        width: parent.width
        Label { name: "TEXT_活动时间显示"; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            spacing: 16
            anchors.horizontalCenter: parent.horizontalCenter
            Caption { text: "剩余时间" }
            Label { name: "TEXT_活动情况"; color: Theme.good }
        }
        Paragraph { text: "每落一子得积分2。前五子以银两落子，每子银两10000；其后每子须灵石100，亦可一次落下十子。" }
    }

    footer: [
        Group {
            name: "IMG_收费父物体"
            width: parent.width
            height: 60
            Actions {
                spacing: 12
                Picture { source: "pic/yuanbao"; size: 56 }
                Caption { text: "每子100，十子1000"; anchors.verticalCenter: parent.verticalCenter }
            }
        },
        Actions {
            spacing: 24
            Button { name: "BTN_银两下棋"; label: "银两落子" }
            Button { name: "BTN_下一子"; label: "下一子"; quiet: true }
            Button { name: "BTN_下十子"; label: "下十子"; quiet: true }
        }
    ]
}
