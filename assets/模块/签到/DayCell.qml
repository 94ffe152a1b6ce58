import QtQuick
import Engine
import "../../kit"

// One day of the calendar. The screen switches its children by position: the gift, the highlight, the stamp.
Picture {
    id: cell
    property int day
    readonly property var gift: [
        ["pic/玄玉", "2万"], ["pic/道具图/3", "20"], ["pic/jinyezi", "20"], ["pic/道具图/5", "1"], ["pic/道具图/4", "2"],
    ][day % 5]

    name: "sign_inday" + day
    size: 150
    source: "图集/已签到/1"

    Group {
        name: "奖励"
        anchors.fill: parent

        Picture { x: 33; y: 44; size: 84; source: cell.gift[0] }
        Label { anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 10 } size: Theme.smallText; rimmed: true; text: cell.gift[1] }
    }
    Group {
        name: "待签"
        anchors.fill: parent

        Box { anchors { fill: parent; margins: -3 } radius: Theme.radius; color: "transparent"; border { width: 7; color: Theme.brightGold } }
        RedDot { shown: true }
    }
    Group {
        name: "已签"
        shown: false
        anchors.fill: parent

        Box {
            x: 33; y: 48; width: 84; height: 84
            radius: width / 2
            rotation: -14
            color: Theme.cinnabar
            border { width: Theme.edge; color: Theme.paper }
            Label { anchors.centerIn: parent; size: Theme.captionText; text: "已签" }
        }
    }
    Label { y: 10; width: parent.width; centred: true; size: Theme.smallText; text: `第${cell.day + 1}天` }
}
