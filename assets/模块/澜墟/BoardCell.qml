import QtQuick
import Engine
import "../../kit"

// One cell of the ring, which runs clockwise from the top left corner. Once landed on, it keeps a gold edge.
Pressable {
    id: cell

    property int number
    property bool landed: false
    // Any cell may be chosen for a teleport.
    property bool inviting: false
    property bool longName: false
    readonly property int along: number % 7
    readonly property int side: Math.floor(number / 7)

    name: "格子" + number
    tag: "UI面板"
    components: "格子动画处理"
    call: "传送方法"
    argument: number
    x: width * [along, 7, 7 - along, 0][side]
    y: height * [0, along, 7, 7 - along][side]
    width: 126
    height: 140

    Box {
        anchors { fill: parent; margins: 3 }
        radius: Theme.smallRadius
        color: cell.inviting ? Theme.azure : cell.landed ? Theme.jade : Theme.well
        border { width: cell.landed ? Theme.edge : 1; color: cell.landed ? Theme.gold : Theme.hairline }
    }
    Group {
        name: "格子选中图"
        anchors.fill: parent
        opacity: 0

        Picture { anchors.centerIn: parent; size: 230; source: "pic/主线副本/光晕" }
        Box { anchors.fill: parent; radius: 16; color: Theme.gold; border { width: 6; color: Theme.paper } }
    }
    Group { name: "BOSS图"; shown: false; anchors.fill: parent; Box { anchors { fill: parent; margins: 6 } radius: 10; color: Theme.cinnabar } }
    Picture {
        name: "格子底图" + cell.number
        anchors.fill: parent

        Seal { name: "品质图"; tag: ""; details: false; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: cell.longName ? 62 : 88; source: "图集/地图格品质图/5" }
        Label {
            name: "Tname"
            tag: ""
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; leftMargin: 2; rightMargin: 2 }
            size: Theme.smallText
            centred: true
            wrap: cell.longName
            rimmed: true
        }
    }
    Group {
        name: "三连格"
        shown: false
        anchors.fill: parent

        Box { anchors { fill: parent; margins: 2 } radius: Theme.smallRadius; color: "transparent"; border { width: 5; color: Theme.alarm } }
        Badge { x: -2; y: -4; text: "连"; color: Theme.cinnabar }
    }
    Picture { name: "藏宝图"; tag: ""; shown: false; x: 68; y: -8; size: 64; source: "pic/澜墟/藏宝图" }
}
