import QtQuick
import "../../kit"

// A good of the ladder's shop. The mask covers the button of a good that ladder points have not unlocked yet.
Panel {
    tag: "UI不检查"
    shown: false
    width: 912
    height: 210

    Well { anchors.fill: parent }
    Seal { name: "品质图"; x: 20; y: 35; size: 140 }
    Row { x: 180; y: 14; spacing: 12; Label { name: "兑换名字" } Caption { name: "限制次数"; y: 3 } }
    Caption { name: "简介"; x: 180; y: 62; width: 500; height: 136; wrap: true; size: Theme.smallText }
    Actions {
        x: 690; y: 34; width: 210; spacing: 0
        Caption { text: "天梯币"; size: Theme.smallText; y: 4 }
        Label { name: "兑换积分"; size: Theme.captionText }
    }
    Button {
        name: "兑换按钮"; label: "兑换"; x: 705; y: 92; width: 180
        Panel { name: "遮罩"; anchors.fill: parent; shown: false; Well { anchors.fill: parent } }
    }
}
