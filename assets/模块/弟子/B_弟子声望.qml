import QtQuick
import Engine
import "../../kit"

Page {
    title: "声望"
    header: Button { name: "查看说明按钮"; label: "说明"; quiet: true; width: 160 }

    component Bonuses: Row {
        id: bonuses
        property string prefix
        property color tone: Theme.paper

        Repeater {
            model: [["攻", "攻击"], ["防", "防御"], ["血", "血量"], ["内", "法力"]]
            Stat { name: bonuses.prefix + modelData[0]; label: modelData[1]; color: bonuses.tone; width: 238 }
        }
    }
    // What a step takes. It stands out in red when the player is short of it.
    component Need: Panel {
        property bool lacking: false
        readonly property color tone: lacking ? Theme.alarm : Theme.good
        shown: false
        width: parent?.width ?? 0

        Well { anchors.fill: parent }
    }
    component Figure: Label { width: 104; height: 102; centred: true }

    Plate {
        height: 280

        Seal { name: "品质头像"; details: false; x: 28; y: 28; size: 160 }
        Label { name: "弟子名字"; x: 214; y: 26; size: Theme.largeText }
        Stars { name: "星级"; x: 210; y: 90; count: 8; size: 52 }
        Panel {
            id: levels
            name: "等级刻度"
            property int lit: 0
            x: 214; y: 162

            Repeater {
                model: 10
                Box { x: index * 42; width: 36; height: 14; radius: 7; color: index < levels.lit ? Theme.good : Theme.well }
            }
        }
        Icon { id: wreath; x: 770; y: 16; size: 190; icon: "laurels"; tint: Theme.gold; opacity: 0.35 }
        Label { name: "T声望等级"; anchors.centerIn: wreath; size: Theme.titleText; color: Theme.brightGold; rimmed: true }
        Bonuses { prefix: "当前"; x: 36; y: 214 }
    }
    Stack {
        name: "升级信息面板"

        Card {
            spacing: 10

            Heading { name: "T下一次额外"; size: Theme.text }
            Bonuses { prefix: "额外"; x: 8; tone: Theme.good }
        }
        Plate {
            height: 810

            Stat { name: "T声望下一等级"; label: "升至"; x: 36; y: 22; size: Theme.largeText; color: Theme.brightGold }
            Stat { name: "T库存灵气"; label: "持有灵气"; anchors { right: parent.right; rightMargin: 36 } y: 26 }
            Caption { text: "所需灵珠各一颗"; x: 48; y: 90 }
            Row {
                x: 444; y: 90
                Repeater {
                    model: ["攻击", "防御", "血量", "法力", "持有"]
                    Caption { text: modelData; width: 104; centred: true }
                }
            }
            Stack { name: "所需物品父物体"; x: 28; y: 140; width: parent.width - 2 * x; spacing: 8 }
        }
        Actions { Button { name: "升级按钮"; labelName: "T升级文字"; width: 360 } }
    }
    Card {
        visible: summit.text

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 420; icon: "laurel-crown"; tint: Theme.brightGold }
        Heading { id: summit; name: "T满级提示" }
    }

    Prototype {
        Need {
            id: pearl
            name: "灵珠预制体"
            height: 102

            Label { name: "名字"; tag: ""; x: 124; height: parent.height }
            Repeater {
                model: ["攻", "防", "血", "内"]
                Figure { name: modelData; tag: ""; x: 416 + index * width }
            }
            Figure { name: "持有"; tag: ""; x: 832; color: pearl.tone }
            Seal { name: "灵珠图"; tag: ""; x: 16; y: 6; size: 90 }
        }
    }
    Prototype {
        Need {
            id: other
            name: "其他预制体"
            height: 64

            Label { name: "名字"; tag: ""; x: 24; height: parent.height }
            Label { name: "数量"; tag: ""; anchors { right: parent.right; rightMargin: 40 } height: parent.height; color: other.tone }
        }
    }

    Later {
        Dialog {
            name: "升级确认提示"; title: "提升声望"; closeName: ""; cardWidth: 800

            Paragraph { text: "确定消耗所列的灵珠与材料，\n提升这只灵兽的声望吗？"; centred: true }
            Actions {
                Button { name: "取消升级按钮"; label: "取消"; plain: true }
                Button { name: "确认升级按钮"; label: "确定" }
            }
        }
    }
    Later {
        Dialog {
            name: "说明详情"; title: "声望说明"; closeName: "关闭说明按钮"

            HelpText {
                text: "一、声望共八星，每星十级，最高为8星0级。\n\n"
                    + "二、每次提升消耗所列灵珠各一颗，以及灵气与碧玉；灵珠的属性会永久加在灵兽身上。\n\n"
                    + "三、升到每一星的5级，以及每次升星，都另有一份额外属性。从3星起，这两步还需要该灵兽的魂魄。\n\n"
                    + "四、灵珠与灵气可在名山的精英挑战中获得。四颗相同的灵珠，可在灵兽页的“灵珠”中合成一颗更高品质的。"
            }
        }
    }
}
