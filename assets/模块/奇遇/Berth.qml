import QtQuick
import "../../kit"
import "../阵容"

// One boat: the beast aboard, its yield, and its tokens.
Plate {
    id: berth
    property int slot
    width: 490
    height: 360

    Pressable {
        name: "派遣" + berth.slot
        call: "选择弟子方法"; argument: berth.slot
        x: 24; y: 24
        width: 190; height: 190

        Picture { anchors.centerIn: parent; size: 150; source: "pic/行舟/空位" }
        Seal { id: aboard; name: "品质图" + berth.slot; details: false; shown: false; anchors.centerIn: parent; size: 190 }
    }
    Caption { visible: !aboard.shown; x: 24; y: 228; width: 190; align: Text.AlignHCenter; text: "点击派遣灵兽" }
    Caption { x: 250; y: 34; text: "收益加成" }
    Label { name: "T收益加成" + berth.slot; x: 250; y: 80; size: Theme.titleText; color: Theme.brightGold }
    Button { name: "使用寻宝符按钮" + berth.slot; call: "添加行舟令方法"; argument: berth.slot; x: 250; y: 150; width: 100; height: 100 }
    Caption { x: 364; y: 180; text: "加寻宝符" }
    Button { name: "重置行舟" + berth.slot; label: "撤下"; plain: true; call: "重置位置方法"; argument: berth.slot; x: 250; y: 262; width: 200 }
}
