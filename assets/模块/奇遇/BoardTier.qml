import QtQuick
import "../../kit"

// One of the board's three fixed rewards, standing over the bar where its count lies.
Panel {
    id: tier
    property int index
    property string rewardName
    property string sealName

    name: "固定奖励" + index + "父物体"
    width: 240
    height: 292

    Seal { name: tier.sealName; x: (parent.width - width) / 2; y: 0; size: 120 }
    Label { name: tier.rewardName; x: 0; y: 126; width: parent.width; centred: true; size: Theme.captionText }
    Caption { name: "T领取次数" + tier.index; x: 0; y: 166; width: parent.width; centred: true; size: Theme.smallText }
    Button { name: "领取按钮" + tier.index; label: "领取"; x: (parent.width - width) / 2; y: 204; width: 180; shown: false }
    Label { name: "已领取"; tag: ""; shown: false; x: 0; y: 204; width: parent.width; height: 88; centred: true; color: Theme.good; text: "已领取" }
    RedDot { name: "红点"; tag: ""; shown: false; x: parent.width / 2 + 60; y: 4 }
}
