import QtQuick
import "../../kit"

SubPage {
    name: "布阵页面"
    title: "布阵"
    closeName: ""

    Plate {
        height: 1180
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: 150; icon: "crossed-swords"; tint: Theme.gold }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 220; text: "拖动灵兽交换位置，装备、仙法与真气随之移动" }
        Repeater {
            model: ["前排", "后排"]
            Well {
                x: 28; y: 310 + 430 * index; width: 952; height: 400
                Heading { y: 20; text: modelData }
            }
        }
        Panel {
            name: "布阵父物体"
            components: "布阵控制"
            anchors.fill: parent
            Repeater {
                model: 6
                Group {
                    name: "布阵位" + index; tag: "阵容位"
                    components: "拖拽项"
                    draggable: true
                    x: 84 + 300 * (index % 3); y: index < 3 ? 420 : 850
                    width: 240; height: width
                    Well {
                        anchors { fill: parent; margins: 6 }
                        radius: width / 2
                        border { width: 2; color: Theme.hairline }
                        Caption { anchors.centerIn: parent; text: "空位" }
                    }
                    Seal { name: "布阵品质图" + index; size: 240; details: false }
                }
            }
        }
    }
    footer: Actions {
        height: 160
        Button { name: "取消布阵"; label: "取消"; plain: true }
        Button { name: "确定布阵"; label: "确定布阵" }
    }
}
