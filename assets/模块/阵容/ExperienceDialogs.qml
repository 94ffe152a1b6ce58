import QtQuick
import Engine
import "../../kit"

// Unlocking and choosing the six slots that gain battle experience.
Item {
    Later {
        Dialog {
            name: "经验位功能解锁面板"; title: "解锁经验位"; closeName: ""; cardWidth: 800
            Paragraph { text: "解锁后，可在出战位与阳七星中任选六个位置获得战斗经验。是否花费20岚誉点解锁？" }
            Actions {
                Button { name: "取消解锁经验位按钮"; label: "取消"; plain: true }
                Button { name: "确认解锁经验位按钮"; label: "解锁" }
            }
        }
    }
    Later {
        Dialog {
            name: "经验位选择面板"; title: "选择六个经验位"; closeName: "关闭经验位选择面板"
            Panel {
                name: "阵容选择父物体"
                width: parent.width; height: 7 * 100 - 12
                Repeater {
                    model: ["出战一", "出战二", "出战三", "出战四", "出战五", "出战六", "出战七", "天枢", "天璇", "天玑", "天权", "玉衡", "开阳", "摇光"]
                    Pressable {
                        readonly property int code: index < 7 ? index + 1 : index + 3

                        name: "阵容序号" + code
                        call: "经验位选择方法"; argument: code
                        x: index < 7 ? 0 : 426; y: 100 * (index % 7); width: 406
                        Well { anchors.fill: parent; border { width: 2; color: tick.shown ? Theme.gold : Theme.hairline } }
                        Icon { id: tick; name: "对号"; tag: ""; x: 330; y: 18; size: 52; icon: "check-mark"; tint: Theme.good }
                        Label { x: 28; anchors.verticalCenter: parent.verticalCenter; text: index < 7 ? modelData : "阳七星·" + modelData }
                    }
                }
            }
            Row {
                spacing: Theme.gap
                Button { name: "全选上阵按钮"; label: "全选出战"; quiet: true; width: 406 }
                Button { name: "全选阳七星按钮"; label: "全选阳七星"; quiet: true; width: 406 }
            }
            Actions {
                Button { name: "查看经验位说明按钮"; label: "说明"; plain: true }
                Button { name: "取消经验位选择按钮"; label: "取消"; plain: true }
                Button { name: "确认经验位选择按钮"; label: "确定" }
            }
        }
    }
    Later {
        Dialog {
            name: "经验位说明详情"; title: "经验位说明"; closeName: "关闭经验位说明详情按钮"
            HelpText { text: "战斗所得的灵兽经验只发给六个经验位，默认是出战的六只灵兽。\n\n把阳七星的星位设为经验位，不出战的灵兽也能随队成长。\n\n必须恰好选择六个位置。经验跟随位置，更换灵兽后无需重新设置。" }
        }
    }
}
