import QtQuick
import "../../kit"

Page {
    title: "传书"
    header: Button { name: "加群按钮"; tag: ""; components: "一键加群C"; call: "一键加群"; label: "玩家交流群"; quiet: true }

    PagedList {
        source: 7701
        emptyText: "暂时没有新的传书"
        row: ListRow {
            height: 228

            Panel {
                name: "红点开启"
                x: 24; y: 54; width: 120; height: 120

                Picture { anchors.fill: parent; source: "pic/传书/未读" }
                RedDot { shown: true; x: 90; y: 2 }
            }
            Panel {
                name: "已阅开关"
                anchors.fill: parent

                Picture { x: 24; y: 54; size: 120; source: "pic/传书/已读" }
                Caption { x: 814; width: 170; anchors.verticalCenter: parent.verticalCenter; centred: true; text: "已收讫" }
            }
            Label { name: "传书内容"; x: 168; y: 16; width: 626; height: 196; wrap: true; middle: true }
            Panel {
                name: "领取按钮开关"
                x: 814; y: 70

                Button { name: "操作0"; label: "领取"; width: 170 }
            }
        }
    }
    footer: Well {
        height: 52
        color: Theme.shade

        Caption { anchors.centerIn: parent; size: Theme.smallText; text: "已领取和已读的传书在本机保留七天" }
    }
}
