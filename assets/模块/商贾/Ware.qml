import QtQuick
import "../../kit"

// Something on sale: its picture, name, description, how many are left, and its price above the button that buys it.
// The price is in 灵石 of either kind, the blue going first.
ListRow {
    property alias leftName: left.name
    property alias priceName: price.name
    property alias action: buy.name

    height: 240

    Seal { name: "品质图"; x: 24; y: 24 }
    Row {
        x: 198; y: 18

        Label { id: title; name: "物品名称"; size: Theme.largeText; color: Theme.brightGold }
        Label { id: left; height: title.height; size: Theme.smallText; color: Theme.good }
    }
    Caption { name: "物品描述"; x: 198; y: 76; width: 580; height: 96; wrap: true }
    Chip { id: price; x: 804; y: 62; width: 180; height: 56; source: "pic/jinyezi"; color: Theme.well }
    Button { id: buy; label: "购买"; x: 804; y: 130; width: 180 }
}
