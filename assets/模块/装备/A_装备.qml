import QtQuick
import Engine
import "../../kit"

// The tutorial's arrows point at the first row's button and at 强化.
Page {
    title: "装备"

    component Kind: Tab {
        width: 240
        selected: mark.shown
        Group { id: mark; name: "选中"; shown: false }
    }
    component Workshop: Medallion { tag: "UI二级功能按钮"; size: 100; face: Theme.jade }

    Row {
        height: 108
        spacing: 16

        Kind { name: "查看全部"; label: "全部" }
        Kind { name: "查看武器"; label: "武器" }
        Kind { name: "查看衣服"; label: "衣服" }
        Kind { name: "查看饰品"; label: "饰品" }
    }
    PagedList {
        source: 1001
        emptyText: "还没有这类装备"
        row: ListRow {
            height: 200

            Seal { name: "品质头像"; x: 24; y: 25 }
            Picture { name: "品质白字图"; x: 198; y: 22; size: 48 }
            Label { name: "名字_进阶"; x: 256; y: 20; width: 520; size: Theme.largeText }
            Stat { name: "等级"; label: "等级"; x: 198; y: 84 }
            Picture { name: "攻防血内白字图"; x: 400; y: 82; size: 46 }
            Label { name: "主数值"; x: 456; y: 84; color: Theme.good }
            Caption { name: "T装备于"; x: 198; y: 138; width: 560 }
            Button { name: "操作0"; label: "打造"; x: 785; y: 56; width: 180 }
        }
    }
    footer: Actions {
        Button { name: "装备合成"; tag: "UI大功能按钮"; label: "碎片合成"; quiet: true; width: 320; RedDot {} }
        Button { name: "装备熔炼"; tag: "UI大功能按钮"; label: "装备熔炼"; quiet: true; width: 320 }
    }

    Later {
        Dialog {
            name: "操作面板"
            titleName: "名字_进阶"
            cardWidth: 1000

            Item {
                width: parent.width
                height: 256

                Seal { name: "品质头像"; details: false; x: 50; y: 6; size: 180 }
                Stat { name: "等级"; label: "等级"; x: 140 - width / 2; y: 204 }
                Row {
                    x: 319
                    y: 10
                    spacing: 22

                    Workshop { name: "装备打造"; label: "强化"; icon: "anvil-impact"; face: Theme.cinnabar }
                    Workshop { name: "装备精炼"; label: "精炼"; icon: "fire-gem" }
                    Workshop { name: "装备重铸"; label: "重铸"; icon: "sword-smithing" }
                    Workshop { name: "装备进阶"; label: "进阶"; icon: "upgrade" }
                    Workshop { name: "装备还原"; label: "还原"; icon: "anticlockwise-rotation"; face: Theme.stone }
                }
                Caption { x: 319; y: 208; size: Theme.smallText; text: "紫色装备可精炼、重铸，金色装备还可进阶" }
            }
        }
    }
}
