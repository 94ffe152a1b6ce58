import QtQuick
import Engine
import "../../kit"

// The yang seven stars, and their strengthening.
Item {
    Later {
        SubPage {
            name: "阳七星面板"
            title: "阳七星"
            closeName: "退出阳七星"
            header: Button { name: "查看阳七星说明按钮"; label: "说明"; quiet: true }

            Dipper {
                id: sky
                Icon { x: 690; y: 690; size: 260; icon: "sun"; tint: Theme.hairline }
                star: Place {
                    x: sky.points[index].x - 80; y: sky.points[index].y - 80
                    size: 160
                    round: true
                    hintName: "阳七星解锁提示" + index
                    emptyName: "阳七星上阵按钮" + index; emptyCall: "点击阳上阵按钮"
                    sealName: "阳七星品质图" + index; sealCall: "点击阳上阵按钮"
                    argument: index
                    Badge { name: index + "号位加成"; visible: text !== "0"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -12 } }
                }
            }
            YangTotals {}
            footer: Actions { height: 160; Button { name: "阳七星强化按钮"; label: "强化星位"; width: 320 } }
        }
    }

    Later {
        SubPage {
            name: "阳七星强化面板"
            title: "强化星位"
            closeName: "关闭强化槽位"
            header: Chip { name: "T七星令"; source: "pic/道具图/61" }

            Repeater {
                // The stars' titles, as the dipper names them.
                model: ["天枢", "天璇", "天玑", "天权", "玉衡", "开阳", "摇光"]
                Well {
                    height: 168
                    radius: Theme.radius
                    color: Theme.shade
                    Caption { visible: !held.shown; anchors.centerIn: parent; text: modelData + "尚无灵兽驻守" }
                    Plate {
                        id: held
                        name: "阳强化" + index
                        anchors.fill: parent
                        Seal { name: "阳七星强化品质图" + index; x: 24; y: 18; size: 132; details: false }
                        Label { x: 184; y: 26; text: modelData; size: Theme.largeText; color: Theme.brightGold }
                        Stat { name: "T槽位加成" + index; label: "加成系数"; x: 184; y: 96; color: Theme.good }
                        Stat { name: index + "号位加成强化"; label: "属性加成"; x: 470; y: 96 }
                        Button { name: "强化按钮" + index; call: "强化槽位方法"; argument: index; label: "强化"; x: 808; y: 40; width: 176 }
                    }
                }
            }
            footer: Well {
                height: 52
                color: Theme.shade
                Caption { anchors.centerIn: parent; size: Theme.smallText; text: "每次强化消耗一枚七星令，加成系数最高50%" }
            }
        }
    }

    Later { StrengthenResult {} }
    Later {
        Dialog {
            name: "阳七星说明详情"
            title: "阳七星说明"
            closeName: "关闭阳七星说明详情按钮"
            HelpText { text: "阳七星又称助力阵。星位上的灵兽不出战，而是把自身属性按加成系数赋予每一只出战的灵兽。\n\n训练师20级开启第一个星位，此后每5级再开启一个。\n\n消耗七星令可以强化星位，改变加成系数，最高为50%。更换灵兽不影响星位的系数。" }
        }
    }
}
