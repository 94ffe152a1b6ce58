import QtQuick
import Engine
import "../../kit"

// One chest: pressed, it previews its rewards; claimed, it stands open.
Item {
    id: chest
    property string prefix
    property int place
    property int grade: place + 1

    width: 188
    height: 250

    Pressable {
        name: chest.prefix + "领取固定奖励" + chest.place
        call: "预览档位奖励"
        argument: chest.place + (chest.prefix ? 5 : 0)
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: 160
        source: `图集/宝箱${chest.grade}图/1`

        RedDot { name: chest.prefix + "宝箱红点" + chest.place; tag: "UI面板" }
    }
    Panel {
        name: chest.prefix + "已领取" + chest.place
        shown: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: 160

        Picture { anchors.fill: parent; size: 160; source: `图集/宝箱${chest.grade}图/2` }
        Badge { anchors.centerIn: parent; rotation: -12; color: Theme.jade; text: "已领" }
    }
    Label { name: "T" + chest.prefix + "固定档位" + chest.place; anchors.horizontalCenter: parent.horizontalCenter; y: 176; size: Theme.captionText; color: Theme.brightGold }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 214; size: Theme.smallText; text: "紫灵石" }
}
