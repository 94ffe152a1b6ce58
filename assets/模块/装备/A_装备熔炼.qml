import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    // Whether the batch list is shown: game code sets it with the list, which waits until it is first chosen.
    property bool batch: false

    title: "装备熔炼"
    time: "dusk"

    component Box: Well {
        width: 64; height: 64
        border { width: Theme.edge; color: Theme.gold }
    }
    component Tick: Icon { tag: ""; size: 48; icon: "check-mark"; tint: Theme.brightGold }
    component Grade: Pressable {
        property alias label: words.text

        width: 370; height: 120
        Well { anchors.fill: parent; color: tick.shown ? Theme.jade : Theme.well }
        Box { x: 28; y: 28 }
        Tick { id: tick; name: "对号"; shown: false; x: 36; y: 36 }
        Label { id: words; x: 120; height: parent.height; size: Theme.largeText }
    }

    Well {
        height: 88
        color: Theme.shade

        Icon { x: 24; y: 16; size: 56; icon: "anvil"; tint: Theme.gold }
        Caption {
            x: 100; height: parent.height
            text: page.batch ? "勾选未强化过的装备，一并投入熔炉。" : "闲置的装备可以熔炼成重铸材料、精炼材料和碧玉。"
        }
    }
    Stack {
        name: "装备列表单选"

        PagedList {
            name: "单选熔炼列表"
            source: 1007
            emptyText: "没有闲置的装备"
            row: PieceRow { Button { name: "点击熔炼按钮"; label: "熔炼"; x: 785; y: 56; width: 180 } }
        }
    }
    Later {
        width: parent.width

        Stack {
            name: "装备列表多选"
            shown: false

            PagedList {
                name: "熔炼列表"
                source: 1007
                emptyText: "没有闲置的装备"
                row: PieceRow {
                    Pressable { name: "操作0"; x: 800; y: 25; width: 150; height: 150; Box { anchors.centerIn: parent } }
                    Panel {
                        name: "已选熔炼"
                        anchors.fill: parent

                        Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
                        Pressable { name: "操作1"; x: 800; y: 25; width: 150; height: 150; Tick { anchors.centerIn: parent } }
                    }
                }
            }
        }
    }
    footer: Actions {
        Pressable {
            name: "切换模式"
            width: 400

            Well { anchors.fill: parent; radius: height / 2; color: Theme.ink; border { width: Theme.edge; color: Theme.gold } }
            Well {
                x: 20; y: 18; width: 100; height: 52; radius: height / 2
                color: page.batch ? Theme.jade : Theme.stone

                Box { x: page.batch ? 52 : 4; y: 4; width: 44; height: 44; radius: 22; color: Theme.paper }
            }
            Label { name: "T切换模式"; x: 130; width: 250; height: parent.height; centred: true }
        }
        Button { name: "一键熔炼按钮"; label: "一键熔炼"; quiet: true; width: 320 }
        Item {
            visible: page.batch
            width: 320; height: Theme.touch

            Button { name: "确认熔炼按钮"; label: "熔炼所选"; width: parent.width }
        }
    }

    Later {
        Dialog {
            name: "确认熔炼提示"
            title: "确认熔炼"
            closeName: ""

            Paragraph { name: "T熔炼对象"; centred: true; size: Theme.titleText }
            Paragraph { centred: true; text: "熔炼后装备将会消失，确定要熔炼吗？" }
            Paragraph { name: "T含有甲装备提示"; centred: true; color: Theme.brightGold }
            Actions {
                Button { name: "BTN取消熔炼"; label: "取消"; plain: true }
                Button { name: "BTN确定熔炼"; label: "熔炼" }
            }
        }
    }
    Later {
        Dialog {
            name: "一键熔炼操作面板"
            title: "一键熔炼"
            closeName: "关闭一键熔炼操作面板"

            Paragraph { centred: true; text: "熔炼所选品质中，所有未穿戴、未强化的装备。" }
            Actions {
                Grade { name: "一键_乙级按钮"; label: "紫色装备" }
                Grade { name: "一键_丙级按钮"; label: "蓝色装备" }
            }
            Paragraph { centred: true; size: Theme.captionText; color: Theme.muted; text: "需观看一段广告，持有月卡或终身卡可免看。" }
            Actions { Button { name: "确定一键熔炼按钮"; label: "开始熔炼"; width: 340 } }
        }
    }
    Later {
        Dialog {
            name: "熔炼结果"
            title: "熔炼所得"
            closeName: ""

            Actions { Icon { size: 150; icon: "metal-bar"; tint: Theme.brightGold } }
            Paragraph { name: "熔炼所得"; centred: true; color: Theme.good }
            Actions { Button { name: "确定熔炼结果按钮"; label: "收下"; width: 340 } }
        }
    }
}
