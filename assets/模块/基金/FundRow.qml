import QtQuick
import "../../kit"

// One rung: what it takes, its free reward, its paid ones, and a button that takes them all.
Plate {
    id: row
    property int paidTiers: 1
    property bool reached: false
    property bool finished: false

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
