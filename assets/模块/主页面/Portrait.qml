import QtQuick
import Engine
import "../../kit"

// One place of the lineup: a spirit beast on its seal or, while the place is empty, a faint ring.
Item {
    id: place
    property int slot
    width: 240
    height: 356

    Box {
        visible: !button.shown
        x: 30; y: 56; width: 180; height: width; radius: width / 2
        color: Theme.wash
        border { width: Theme.edge; color: Theme.gold }
        Icon { anchors.centerIn: parent; size: 84; icon: "paw-print"; tint: Theme.gold }
    }
    Pressable {
        id: button
        name: "首页显示位" + place.slot
        shown: false
        anchors.fill: parent
        call: "打开弟子属性面板"
        argument: place.slot

        Picture {
            name: "头像底"; tag: ""; x: 10; y: 36; size: 220; variant: "round"
            Picture { name: "头像"; tag: ""; anchors.centerIn: parent; size: 152 }
        }
        Group {
            name: "名字底1"; anchors.horizontalCenter: parent.horizontalCenter; y: 250; width: 210; height: 62
            Well { anchors { fill: parent; topMargin: 4; bottomMargin: 4 } color: Theme.ink; border { width: 2; color: Theme.hairline } }
            Label { name: "名字"; tag: ""; anchors.centerIn: parent }
        }
        Group {
            name: "星父物体"; width: parent.width
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: 6
                    Group {
                        name: "星位"; width: star.shown ? 38 : 0; height: 38
                        Icon {
                            id: star; name: "星"; tag: ""; size: 38; icon: "round-star"; tint: Theme.brightGold; outlined: true
                        }
                    }
                }
            }
        }
        Gauge { name: "经验条"; filed: false; now: "弟子经验值"; full: "max经验"; y: 314; height: 32; Well { z: -2; anchors.fill: parent; radius: height / 2; color: Theme.shade } }
        Well {
            x: -4; y: 198; width: level.width + 20; height: 40
            color: Theme.ink
            border { width: 2; color: Theme.gold }
            Row {
                id: level
                anchors.centerIn: parent
                Label { name: "弟子等级"; tag: ""; size: Theme.smallText }
                Label { text: "级"; size: Theme.smallText }
            }
        }
    }
}
