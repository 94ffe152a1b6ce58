import QtQuick
import "../../kit"

// A slot's three pieces of equipment, three arts and talent art.
Item {
    anchors.fill: parent

    Repeater {
        model: ["装备", "仙法", "天赋"]
        Caption { x: 30 + 136 * index; y: 40; width: 124; centred: true; text: modelData }
    }
    Repeater {
        model: ["武器", "衣服", "饰品"]
        Place {
            x: 30; y: 98 + 139.5 * index
            hint: modelData
            emptyName: "穿装备按钮" + (index + 1); emptyCall: "穿装备方法"
            sealName: "装备品质图" + index; sealCall: "查看装备详情"
            argument: index
        }
    }
    Repeater {
        model: 3
        Place {
            x: 166; y: 98 + 139.5 * index
            hint: "仙法"
            emptyName: "穿仙法按钮" + index; emptyCall: "穿武功方法"
            sealName: "武功品质图" + index; sealCall: "查看武功详情"
            argument: index
        }
    }
    Seal { name: "武功品质图3"; x: 302; y: 98; size: 124; details: false; pressable: true; call: "查看武功详情"; argument: 3 }
    Medallion { name: "查看第四武功详情按钮"; x: 320; y: 255; size: 88; icon: "help"; label: "说明" }
}
