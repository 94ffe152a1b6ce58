import QtQuick
import Engine
import "../../kit"

// A fund's ladder, under the buttons that buy its paid columns.
Page {
    id: page
    property string icon
    property string motto
    property var prices: [68]
    property bool selling: true

    Plate {
        id: head
        height: 220

        Icon { x: 40; y: 26; size: 104; icon: page.icon; tint: Theme.brightGold }
        Label { x: 170; y: 30; text: page.motto; size: Theme.largeText; color: Theme.brightGold }
        Caption { x: 170; y: 90; text: page.selling ? "发电后,已达成的也可补领" : "达成即可免费领取" }
        Row {
            anchors { right: parent.right; margins: 20 }
            y: 34
            spacing: 16

            Repeater {
                model: page.prices
                Button { name: "发电" + modelData; label: "发电¥" + modelData; width: 196 }
            }
        }
        Divider { x: 20; y: 150; width: parent.width - 40 }
        Caption { x: 20; y: 166; width: 220; centred: true; text: "条件" }
        Row {
            x: 256
            y: 166

            Repeater {
                model: ["免费"].concat(page.prices.map(price => price + "元档"))
                Caption { width: 540 / (page.prices.length + 1); centred: true; text: index === 0 || page.selling ? modelData : "" }
            }
        }
    }
    ScrollView {
        name: "基金父物体"
        height: page.bodyHeight - head.height - Theme.gap
        spacing: 12

        Prototype { FundRow { name: "基金行"; shown: false; paidTiers: page.prices.length } }
    }
}
