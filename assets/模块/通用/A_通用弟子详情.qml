import QtQuick
import Engine
import "../../kit"
import "../阵容"

Page {
    title: "灵兽详情"

    Plate {
        height: 440
        Seal { name: "品质头像"; x: 28; y: 24; size: 200; details: false }
        Label { name: "弟子名字"; x: 256; y: 28; width: 440; size: Theme.titleText }
        Stat { name: "弟子等级"; label: "等级"; x: 256; y: 102 }
        Stat { name: "T经脉"; label: "经脉"; x: 480; y: 102 }
        Slider { name: "S_经验条"; x: 256; y: 170; width: 460; height: 28 }
        Button { name: "天性按钮"; label: "觉醒"; quiet: true; x: 784; y: 26; width: 200 }
        Button { name: "经脉按钮"; label: "经脉"; quiet: true; x: 784; y: 130; width: 200 }
        Divider { x: 24; y: 242; width: parent.width - 48 }
        PanelValues { x: 36; y: 258; visible: gear.shown }
        // Only those who fight have combat values.
        Grid {
            x: 36; y: 280
            visible: !gear.shown
            columns: 2
            Repeater {
                model: [["基础血", "基础血量"], ["基础攻", "基础攻击"], ["基础防", "基础防御"], ["基础内", "基础法力"]]
                Stat { name: modelData[0]; label: modelData[1]; color: Theme.brightGold; width: 480; height: 70 }
            }
        }
    }
    Plate {
        height: 300
        Seal { name: "天赋图"; x: 28; y: 20; size: 104; details: false }
        Caption { x: 152; y: 24; text: "天赋仙法" }
        Label { name: "T天赋武功"; x: 152; y: 70; size: Theme.largeText }
        Button { name: "查看第四武功详情按钮"; label: "说明"; plain: true; x: 604; y: 28; width: 180 }
        Button { name: "参悟按钮"; call: "参悟天赋武功"; label: "参悟"; x: 804; y: 28; width: 180 }
        Divider { x: 24; y: 142; width: parent.width - 48 }
        BondNames { x: 24; y: 160; count: 7; width: 760; visible: !noBonds.shown }
        Caption { id: noBonds; name: "T无缘分"; x: 36; y: 200; text: "这只灵兽暂无缘分" }
        Button { name: "缘分详情"; label: "缘分"; quiet: true; x: 804; y: 176; width: 180 }
    }
    Card {
        id: gear
        name: "装备"
        Grid {
            columns: 2
            spacing: Theme.gap
            NamedPlace { name: "武器"; icon: "broadsword" }
            NamedPlace { name: "衣服"; icon: "kimono" }
            NamedPlace { name: "饰品"; icon: "ring" }
            NamedPlace { name: "令牌"; icon: "ribbon-medal" }
        }
    }
    Card {
        name: "武功"
        Grid {
            columns: 2
            spacing: Theme.gap
            NamedPlace { name: "武功槽位1"; icon: "scroll-unfurled" }
            NamedPlace { name: "武功槽位2"; icon: "scroll-unfurled" }
            NamedPlace {
                name: "武功槽位3"; icon: "scroll-unfurled"
                Caption { name: "武功3效果"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
            }
            Button { name: "真气按钮"; label: "查看真气"; quiet: true; width: 466; height: 96 }
        }
    }
    Item {
        visible: !gear.shown
        width: parent.width
        height: 400
        EmptyNote { text: "出战的灵兽才能穿戴装备、仙法与真气" }
    }

    SlotPanels { canTakeOffEquipment: false }
    DetailPanels {}
    Later { MeridianPage {} }
}
