import QtQuick
import Engine
import "../../kit"

// One of the daily cards. It lies face down, so its face is drawn mirrored: half a turn puts that right.
Pressable {
    id: card
    required property int index

    name: "翻牌" + index
    call: "翻牌方法"
    argument: index
    width: 260
    height: 330

    Item {
        anchors.fill: parent
        visible: !back.shown
        opacity: won.shown ? 1 : 0.55
        transform: Scale { origin.x: card.width / 2; xScale: -1 }

        Picture { anchors.fill: parent; source: "pic/翻牌/正面" }
        Seal { name: "品质图" + card.index; details: false; x: 60; y: 58; size: 140 }
        Label { name: "名字" + card.index; x: 24; y: 212; width: 212; centred: true }
        Label { name: "数量" + card.index; x: 24; y: 256; width: 212; centred: true; color: Theme.brightGold }
        Panel {
            id: won
            name: "选中" + card.index
            shown: false
            anchors.fill: parent

            Box { anchors { fill: parent; margins: -7 } radius: Theme.radius + 7; color: "transparent"; border { width: 10; color: Theme.brightGold } }
            Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -12; size: Theme.captionText; text: "已获得"; color: Theme.cinnabar }
        }
    }
    Panel {
        id: back
        name: "盖板" + card.index
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "pic/翻牌/背面" }
        Picture { anchors.centerIn: parent; size: 84; source: "pic/翻牌/福" }
    }
}
