import QtQuick
import "../../kit"

// One rung: what it takes, its free reward, its paid ones, and a button that takes them all.
Plate {
    id: row
    property int paidTiers: 1
    property bool reached: false
    property bool finished: false

    component Prize: Pressable {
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

    tag: "UI不检查"
    width: 1008
    height: 190

    Well {
        x: 20
        y: 30
        width: 220
        height: 130
        color: row.reached ? Theme.jade : Theme.well

        Label { name: "需求等级"; anchors { fill: parent; margins: 8 } wrap: true; centred: true; size: Theme.captionText }
    }
    Group {
        name: "按钮父物体"
        x: 256
        y: 24

        Prize { name: "领奖按钮" }
        Prize { name: "发电领奖1"; x: width }
        Prize { name: "发电领奖2"; x: 2 * width; shown: row.paidTiers > 1 }
    }
    Button {
        name: "领取整行"
        width: 176
        anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        label: !row.reached ? "未达成" : row.finished ? "已领完" : "领取"
        plain: !row.reached || row.finished
    }
}
