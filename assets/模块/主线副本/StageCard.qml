import QtQuick
import Engine
import "../../kit"

// A stage of the board. The boss takes a whole row.
Plate {
    id: card

    property bool boss: false
    property bool elite: false

    width: boss ? 1000 : 492
    height: 194

    Box { visible: card.boss || card.elite; anchors.fill: parent; radius: Theme.radius; color: card.boss ? Theme.cinnabar : Theme.violet; opacity: 0.25 }
    Pressable {
        name: "关卡详情按钮"
        tag: ""
        width: go.x - 8
        height: parent.height

        Picture { visible: !face.shown; anchors.fill: face; source: "pic/主线副本/普通关卡图" }
        Seal { id: face; name: "品质图"; tag: ""; x: 18; y: 30; size: 134; details: false }
        Badge { anchors.horizontalCenter: face.horizontalCenter; y: 142; text: card.boss ? "首领" : card.elite ? "精英" : ""; textColor: Theme.brightGold }
        Column {
            x: 170
            y: 24
            spacing: 10

            Label { name: "关卡数"; tag: ""; size: Theme.largeText }
            Stars { name: "得星"; tag: "" }
            Caption { name: "次数"; tag: "" }
        }
        Caption { name: "说明"; tag: ""; x: 340; y: 16; width: 480; height: 162; wrap: true; centred: true; shown: card.boss }
    }
    Button {
        id: go

        name: "闯"
        tag: ""
        label: "闯"
        size: Theme.titleText
        x: card.width - 102 - width / 2
        y: 105 - height / 2
        width: 128
        height: 108

        Group {
            name: "新关卡闪"
            anchors.fill: parent

            Shine { name: "流光" }
            Badge { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -8 } text: "新关卡"; textColor: Theme.brightGold }
        }
    }
}
