import QtQuick
import "../../kit"

// One of the tavern's three drinks, on its own card. Its controls are named after it.
Plate {
    id: drink
    property string word
    property string motto
    property string icon
    property color tone
    property int token
    property int price

    height: 316

    Rays { anchors.centerIn: vessel; size: 300; tint: drink.tone; opacity: 0.6 }
    Icon { id: vessel; x: 66; y: 70; size: 176; icon: drink.icon; tint: Qt.lighter(drink.tone, 1.5) }
    Label { text: drink.word; x: 310; y: 22; size: 60; color: Theme.brightGold }
    Caption { text: drink.motto; x: 310; y: 104 }
    Label { name: "T" + drink.word + "次数信息"; x: 310; y: 158; color: Theme.good }
    Cost { name: "T" + drink.word + "令num"; token: drink.token; x: 310; y: 226 }
    Caption { text: "一枚或" + drink.price + "灵石"; x: 504; y: 236 }
    Button { name: drink.word + "预览"; label: "预览"; call: "奖励预览" + drink.word + "点击"; quiet: true; x: 760; y: 56 }
    Button { name: drink.word + "按钮"; label: drink.word; call: drink.word + "点击"; x: 760; y: 172 }
    Pressable {
        name: drink.word + "活动"
        shown: false
        call: "查看" + drink.word + "活动弟子详情"
        x: 450; y: 14; width: 290

        Badge { name: "T活动" + drink.word + "弟子name"; anchors.centerIn: parent; color: Theme.cinnabar }
    }
}
