import QtQuick
import "../../kit"

// One of three things to choose or to buy.
Group {
    id: offer

    property alias buttonName: take.name
    property bool priced: false
    property bool sold: false

    width: 264
    height: column.height + 48

    Well { anchors.fill: parent }
    Column {
        id: column
        x: 12
        y: 24
        width: parent.width - 24
        spacing: 12

        Seal { name: "品质图"; tag: ""; details: false; size: 130; anchors.horizontalCenter: parent.horizontalCenter; opacity: offer.sold ? 0.4 : 1 }
        Label { name: "名字"; tag: ""; width: parent.width; centred: true }
        Caption { name: "T数量"; tag: ""; width: parent.width; centred: true }
        Label { name: "T价格"; tag: ""; shown: offer.priced; width: parent.width; centred: true; color: Theme.brightGold }
        Button { id: take; width: parent.width; label: offer.sold ? "已购买" : offer.priced ? "购买" : "领取"; plain: offer.sold }
    }
}
