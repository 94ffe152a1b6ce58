import QtQuick
import Engine
import "../../kit"

// One of the bounty's four rewards: a tap shows its details; a gold rim marks the next, a seal those claimed.
Pressable {
    id: reward
    property int index
    property string figure

    width: 234
    height: 330

    Lacquer {}
    Label { x: 10; y: 16; width: parent.width - 20; centred: true; size: Theme.captionText; color: Theme.muted; text: "第" + "一二三四"[reward.index] + "份" }
    Seal { name: "品质图"; tag: ""; details: false; figure: reward.figure; size: 150; x: (parent.width - width) / 2; y: 62 }
    Label { name: "T奖励" + (reward.index + 1); width: parent.width - 20; x: 10; y: 230; centred: true; wrap: true; size: Theme.captionText }
    Caption { x: 10; y: 286; width: parent.width - 20; centred: true; size: Theme.smallText; text: (reward.index + 1) + "名金色灵兽" }

    Panel {
        name: "当前进度选中" + reward.index
        anchors.fill: parent
        shown: false

        Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
    }
    Panel {
        name: "已领取" + reward.index
        anchors.fill: parent
        shown: false

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.dim }
        Picture { anchors.centerIn: parent; size: 150; rotation: -12; source: "pic/侠客行/已领取" }
    }
}
