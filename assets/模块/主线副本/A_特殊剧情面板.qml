import QtQuick
import "../../kit"

Popup {
    title: "青丘之劫"

    Item {
        width: parent.width
        height: 400

        Picture { anchors.centerIn: parent; size: 460; source: "pic/主线副本/凶光" }
        Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 586; height: 400; source: "pic/主线副本/山"; opacity: 0.6 }
        Icon { anchors.centerIn: parent; size: 280; icon: "daemon-skull" }
    }
    Paragraph { text: "　　刚下青丘山,天色骤暗。一头凶兽破雾而出,爪下还按着一只负伤的灵兽。" }
    Paragraph { text: "　　“区区训练师,也敢管本座的闲事?”"; color: Theme.brightGold }
    Paragraph { text: "　　退路已断。击退它,救下那只灵兽吧!" }
    Actions { Button { name: "确认挑战按钮"; label: "迎战"; width: 320 } }
}
