import QtQuick
import "../../kit"

Panel {
    width: 912
    height: 156

    Well { anchors.fill: parent }
    Picture {
        name: "道具图"
        tag: ""
        x: 20
        size: 104
        anchors.verticalCenter: parent.verticalCenter

        Badge { name: "数量"; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } }
    }
    Label { name: "通关名"; tag: ""; x: 150; y: 26; width: 540 }
    Group {
        id: achieved

        name: "首位达成"
        x: 150
        y: 88

        Stat { label: "首位达成"; name: "首位通关者"; color: Theme.brightGold }
    }
    Caption { visible: !achieved.shown; x: 150; y: 90; text: "尚未达成,虚位以待" }
    Button { name: "领取按钮"; tag: ""; call: "点击领取区服首通奖励"; x: parent.width - width - 20; width: 180; anchors.verticalCenter: parent.verticalCenter }
}
