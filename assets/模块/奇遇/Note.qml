import QtQuick
import "../../kit"

Plate {
    property string kind
    property string buyName
    property int price
    property int rebate

    width: 316
    height: 560

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 200; source: "pic/钱庄/" + parent.kind }
    Heading { y: 250; text: parent.kind }
    Caption { y: 320; width: parent.width; centred: true; text: "共返灵玉"; size: Theme.text }
    Label { y: 366; width: parent.width; centred: true; text: parent.rebate; size: Theme.largeText; color: Theme.brightGold }
    Button { name: parent.buyName; label: parent.price + "灵石"; x: 28; y: 440; width: parent.width - 56; height: 96 }
}
