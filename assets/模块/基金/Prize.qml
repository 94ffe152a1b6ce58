import QtQuick
import "../../kit"

Pressable {
    id: prize
    property bool locked: false

    tag: ""
    width: 540 / (row.paidTiers + 1)
    height: gift.height

    Gift { id: gift; name: "礼品"; size: 108; details: false; opacity: stamp.shown ? 0.4 : 1; anchors.horizontalCenter: parent.horizontalCenter }
    Icon { visible: prize.locked; x: gift.x + 6; y: -8; size: 44; icon: "padlock" }
    Group {
        id: stamp
        name: "已领取"
        width: parent.width
        height: gift.size

        Badge { anchors.centerIn: parent; text: "已领取"; color: Theme.jade; rotation: -12 }
    }
}
