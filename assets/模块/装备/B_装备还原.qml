import QtQuick
import Engine
import "../../kit"

Page {
    title: "装备还原"
    time: "dusk"

    component Growth: Column {
        property alias name: value.name
        property alias label: caption.text

        width: 190
        spacing: 8

        Label { id: value; width: parent.width; height: 60; centred: true; size: Theme.titleText; color: Theme.brightGold }
        Caption { id: caption; width: parent.width; centred: true }
    }
    component Mode: Plate {
        id: mode
        property string label
        property alias icon: emblem.icon
        property alias text: words.text
        property alias quiet: choice.quiet

        width: 494; height: 520

        Icon { id: emblem; x: (parent.width - width) / 2; y: 44; size: 180; tint: Theme.brightGold }
        Paragraph { id: words; y: 260; centred: true }
        Button { id: choice; name: mode.label + "按钮"; label: mode.label; x: 87; y: 392; width: 320 }
    }

    PieceCard { emblem: "anticlockwise-rotation" }
    Card {
        Heading { text: "将被还原" }
        Row {
            Growth { name: "精炼等级"; label: "精炼" }
            Growth { name: "进阶等级"; label: "进阶" }
            Growth { name: "T炼形值"; label: "炼形" }
            Growth { name: "T锻意值"; label: "锻意" }
            Growth { name: "T淬精值"; label: "淬精" }
        }
        Divider {}
        Paragraph { centred: true; size: Theme.captionText; text: "还原会消耗灵石，紫灵石与蓝灵石合计需备有500。\n装备的强化等级不受影响。" }
    }
    Row {
        spacing: Theme.gap

        Mode { label: "普通还原"; quiet: true; icon: "anticlockwise-rotation"; text: "花费较少\n返还大部分材料" }
        Mode { label: "高级还原"; icon: "fire-gem"; text: "花费较多\n返还全部材料" }
    }
    footer: Actions { Button { name: "确认还原结果按钮"; label: "返回列表"; plain: true; width: 320 } }

    Later {
        Dialog {
            name: "还原确认提示"
            titleName: "T确认还原标题"
            closeName: ""

            Paragraph { centred: true; text: "将消耗灵石，清除这件装备的精炼、重铸与进阶，\n并返还材料。确定要还原吗？" }
            Actions {
                Button { name: "取消还原按钮"; label: "取消"; plain: true }
                Button { name: "确认还原按钮"; label: "还原" }
            }
        }
    }
}
