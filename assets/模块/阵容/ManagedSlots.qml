import QtQuick
import Engine
import "../../kit"

// The manager's seven slots, hidden while a seven-star tab is shown. The buttons of each mode lie over them as a group.
Node {
    id: slots

    function slotX(index) { return 344 * (index % 3) }
    function slotY(index) { return 410 * Math.floor(index / 3) }

    name: "出战面板"
    tag: "UI面板"
    width: parent.width
    height: 1214

    Repeater {
        model: 7
        Item {
            id: slot
            required property int index

            x: slots.slotX(index); y: slots.slotY(index)
            width: 320; height: 394

            Lacquer {}
            Caption { x: 18; y: 14; size: Theme.smallText; text: slot.index + 1 }
            Pressable {
                name: "上阵按钮" + slot.index; call: "点击上阵按钮"; argument: slot.index
                x: 80; y: 20; width: 160; height: width
                Well { anchors { fill: parent; margins: 4 } radius: width / 2; border { width: 2; color: Theme.hairline } }
                Label { anchors.centerIn: parent; text: "＋"; size: Theme.titleText; color: Theme.gold }
                Seal { name: "上阵头像" + slot.index; size: 160; details: false }
            }
            Panel {
                name: "觉醒" + slot.index
                x: 262; y: 24
                Repeater {
                    model: 3
                    Icon { name: "已觉醒" + slot.index + "_" + (index + 1); tag: "UI面板"; y: 46 * index; size: 40; icon: "round-star"; tint: Theme.brightGold }
                }
            }
            Label { name: "T上阵名字" + slot.index; x: 16; y: 186; width: 288; height: 52; centred: true; size: Theme.largeText }
            Caption { name: "T上阵等级" + slot.index; x: 16; y: 238; width: 288; centred: true }
            Button { name: "详情按钮" + slot.index; call: "点击上阵按钮"; argument: slot.index; label: "详情"; plain: true; x: 18; y: 288; width: 136 }
        }
    }
    Panel {
        name: "换人按钮组"
        Repeater {
            model: 7
            Button { name: "换人按钮" + index; call: "点击换人按钮"; argument: index; label: "更换"; quiet: true; x: slots.slotX(index) + 166; y: slots.slotY(index) + 288; width: 136 }
        }
    }
    Panel {
        name: "布阵选择按钮组"; shown: false
        Repeater {
            model: 7
            CheckBox { name: "选择换位按钮" + index; call: "选择换位弟子"; argument: index; x: slots.slotX(index) + 190; y: slots.slotY(index) + 288 }
        }
    }
    Later {
        Panel {
            name: "布阵换位按钮组"; shown: false
            Repeater {
                model: 7
                Button { name: "布阵换位按钮" + index; call: "确认换位弟子"; argument: index; label: "换位"; x: slots.slotX(index) + 166; y: slots.slotY(index) + 288; width: 136 }
            }
        }
    }
    Plate {
        x: slots.slotX(7); y: slots.slotY(7); width: 664; height: 394
        Label { name: "T气势"; x: 36; y: 52; size: Theme.titleText; color: Theme.brightGold }
        Button { name: "查看气势说明按钮"; label: "说明"; plain: true; x: 456; y: 36; width: 172 }
        Divider { x: 24; y: 156; width: parent.width - 48 }
        Actions {
            y: 192
            spacing: 72
            Medallion { name: "布阵按钮"; label: "布阵"; icon: "card-exchange"; face: Theme.jade }
            Medallion { name: "换人按钮"; label: "完成"; icon: "check-mark"; face: Theme.cinnabar; shown: false }
            Medallion { name: "经验位选择按钮"; label: "经验位"; icon: "upgrade"; face: Theme.azure }
            Medallion { name: "助阵上阵"; label: "助阵"; icon: "padlock" }
        }
    }
}
