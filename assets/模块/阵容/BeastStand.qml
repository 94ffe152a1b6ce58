import QtQuick
import Engine
import "../../kit"

// The beast of the slot in view: name, portrait, stars, level and experience.
Item {
    property bool vacant: false

    width: 496
    height: 524

    Picture {
        name: "名字背景区"; tag: "UI面板"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400; height: 76
        fit: "stretch"
        Label { name: "弟子名字"; anchors { fill: parent; margins: 10 } centred: true; size: Theme.largeText; rimmed: true }
    }
    Box {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90; width: 324; height: width
        radius: width / 2
        color: Theme.well
        border { width: Theme.edge; color: Theme.hairline }
        Picture { name: "弟子图"; anchors.centerIn: parent; size: 244 }
        Caption { visible: vacant; anchors.centerIn: parent; text: "尚无灵兽上阵" }
    }
    Panel {
        name: "星父物体"
        visible: !vacant
        anchors.horizontalCenter: parent.horizontalCenter
        y: 422; width: 6 * 48; height: 44
        Repeater {
            model: 6
            Icon {
                name: "星位" + index; tag: ""; x: 48 * index; size: 44; icon: "round-star"; tint: Theme.well
                Icon { name: "星"; tag: ""; size: 44; icon: "round-star"; tint: Theme.brightGold }
            }
        }
    }
    Panel {
        name: "经验区域"
        anchors.fill: parent
        Stat { name: "T天性"; label: "突破"; size: Theme.captionText; y: 384 }
        Stat { name: "T经脉"; label: "经脉"; size: Theme.captionText; y: 384; x: parent.width - width }
        Stat { name: "弟子等级"; label: "等级"; y: 478 }
        Bar { name: "经验条"; x: 150; y: 486; width: parent.width - x; height: 28 }
    }
}
