import QtQuick
import Engine
import "../../kit"

// One pool's page. Its content stands on the banner. The tutorial points at the single draw.
Panel {
    id: pool
    default property alias content: showcase.data
    property alias rules: rules.data
    property alias tenCost: tenCost.data
    property alias banner: banner.source
    property alias motto: motto.text
    property alias stockName: stock.name
    property string prefix
    property string verb: "捕捉"
    property string preview
    property int token: 30
    property int centre: width / 2

    width: parent.width
    height: 1416

    Plate {
        height: 1020

        Picture { id: banner; x: 10; y: 10; width: parent.width - 20; height: 770; fit: "stretch" }
        Rays { x: pool.centre - size / 2; y: 370 - size / 2; size: 660; tint: Theme.brightGold; opacity: 0.55 }
        Picture { x: pool.centre - size / 2; y: 370 - size / 2; size: 540; source: "capture/circle"; opacity: 0.8 }
        Item { id: showcase; anchors.fill: parent }
        Cost { id: stock; token: pool.token; x: parent.width - width - 28; y: 26; width: 200 }
        Heading { id: motto; x: 60; y: 690; width: parent.width - 120; size: Theme.titleText }
        Column { id: rules; y: 896 - height / 2; width: parent.width; spacing: 10 }
    }

    Draw { id: one; name: pool.prefix + "探索按钮"; label: pool.verb; x: 328 - width / 2; quiet: true }
    Draw { id: ten; name: pool.prefix + "十连按钮"; label: "十连" + pool.verb; x: 680 - width / 2 }
    Cost { token: pool.token; text: "x1"; anchors { horizontalCenter: one.horizontalCenter; top: one.bottom; topMargin: 12 } }
    Item { id: tenCost; width: 180; height: 56; anchors { horizontalCenter: ten.horizontalCenter; top: ten.bottom; topMargin: 12 } }

    Actions {
        y: 1256
        spacing: 72

        Repeater {
            model: pool.preview ? [["金色灵兽", Theme.gold], ["紫色灵兽", Theme.violet], ["蓝色灵兽", Theme.azure]] : []
            Medallion { name: modelData[0]; tag: ""; label: name; face: modelData[1]; icon: "paw-print"; size: 100; call: pool.preview; argument: index }
        }
    }
}
