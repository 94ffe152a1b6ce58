import QtQuick
import Engine
import "../../kit"

// child 0: the tag and its word; child 1 → 0 → 0: the amount.
Plate {
    property int index
    width: parent.width
    height: 170

    Group {
        name: "标签框"; tag: ""
        x: 24; y: 16; width: 84; height: 50
        Box { anchors.fill: parent; radius: 12; color: Theme.cinnabar; border { width: Theme.edge; color: Theme.brightGold } }
        Label { name: "标签"; tag: ""; anchors.centerIn: parent; bold: true; color: Theme.brightGold }
    }
    Group {
        name: "数量行"; tag: ""
        anchors.fill: parent
        Group {
            name: "数量框"; tag: ""
            x: 260; width: 300; height: parent.height
            Label { name: "数量"; tag: ""; anchors.verticalCenter: parent.verticalCenter; size: Theme.titleText; color: Theme.brightGold }
        }
        Picture { x: 130; source: "pic/yuanbao"; size: 110; anchors.verticalCenter: parent.verticalCenter }
        Button {
            name: "领取" + index; tag: ""; call: "领取奖励"; argument: index; label: "领取"; width: 220
            x: parent.width - width - 36; anchors.verticalCenter: parent.verticalCenter
        }
    }
}
