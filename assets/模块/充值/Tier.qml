import QtQuick
import "../../kit"

// One tier of sponsorship. `place` is its position in the server's order.
Plate {
    id: tier
    property int place
    property int amount
    property string icon
    readonly property bool wide: width > 600

    width: 322
    height: 286

    Icon { x: tier.wide ? 200 : (tier.width - size) / 2; y: tier.wide ? 14 : 22; size: 100; icon: tier.icon; tint: Theme.brightGold }
    Label { width: tier.width; y: tier.wide ? (tier.height - height) / 2 : 126; centred: true; text: tier.amount * 10 + "紫灵石" }
    Button {
        name: "赞助" + tier.amount
        label: "发电 ¥" + tier.amount
        quiet: true
        width: 270
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 26; bottomMargin: 20 }
    }
    Panel {
        name: "首充翻倍" + tier.place
        x: 12
        y: 12

        Badge { text: tier.wide ? "首次翻倍" : "首次\n翻倍"; color: Theme.cinnabar }
    }
}
