import QtQuick
import "../../kit"

Well {
    id: benefit
    property string title
    property string key

    width: 466
    height: 406

    Caption { y: 14; width: parent.width; centred: true; text: benefit.title }
    GiftStrip { name: benefit.key; y: 72; size: 150 }
    Caption { visible: !claim.shown; y: claim.y; width: parent.width; height: claim.height; centred: true; text: card.owned ? "已领取" : "激活后可领" }
    Button { id: claim; name: "领取" + benefit.key + "按钮"; label: "领取"; y: 294; anchors.horizontalCenter: parent.horizontalCenter }
}
