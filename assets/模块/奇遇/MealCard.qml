import QtQuick
import "../../kit"

// One of the garden's two meals: its hours, and the grapes to press while they are on the vine.
Plate {
    id: card
    property string title
    property string hours
    property string season
    property string buttonName

    tag: ""
    width: (Theme.canvasWidth - 2 * Theme.margin - Theme.gap) / 2
    height: 560

    Picture { x: 28; y: 28; size: 88; source: card.season }
    Label { x: 132; y: 30; text: card.title; size: Theme.largeText; color: Theme.brightGold }
    Caption { x: 132; y: 80; text: card.hours }

    Picture {
        visible: !grapes.shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        size: 240
        source: "pic/吃鸡/已采"
        opacity: 0.6
    }
    Pressable {
        id: grapes
        name: card.buttonName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 240
        height: 240
        source: "pic/吃鸡/葡萄"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        text: grapes.shown ? "点击葡萄采食" : "今日已采食"
        color: grapes.shown ? Theme.paper : Theme.muted
    }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 486; text: "错过可补吃"; visible: grapes.shown; size: Theme.smallText }
}
