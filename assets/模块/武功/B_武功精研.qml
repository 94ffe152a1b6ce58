import QtQuick
import Engine
import "../../kit"

Popup {
    title: "仙法精研"
    cardWidth: 960

    component Step: Panel {
        id: step
        property alias kind: kind.name
        property alias now: now.name
        property alias next: next.name
        property string unit
        width: parent.width
        height: 52

        Caption { id: kind; x: 110; y: 4 }
        Row { x: 310; Label { id: now } Label { text: step.unit } }
        Label { x: 480; text: "→"; color: Theme.gold }
        Row { x: 600; Label { id: next; color: Theme.good } Label { text: step.unit; color: Theme.good } }
    }
    component Stock: Well {
        property alias name: seal.name
        property alias countName: count.name
        property alias label: word.text
        width: 280
        height: 120

        Seal { id: seal; x: 12; y: 12; size: 96 }
        Row {
            x: 118
            anchors.verticalCenter: parent.verticalCenter

            Caption { id: word }
            Label { id: count; width: 96; size: Theme.captionText }
        }
    }

    Item {
        width: parent.width
        height: 150

        Seal { name: "品质头像"; details: false }
        Label { name: "武功名字"; x: 176; y: 8; width: 400; size: Theme.titleText }
        Caption { name: "T精研等级"; x: 176; y: 90 }
        ArtBonuses { x: 620; secondary: true; visible: growing.shown; anchors.verticalCenter: parent.verticalCenter }
    }
    Stack {
        id: growing
        name: "未满级页面"

        Well {
            height: steps.height + 40

            Column {
                id: steps
                y: 24
                width: parent.width

                Item {
                    width: parent.width
                    height: 52

                    Caption { x: 110; y: 4; text: "精研等级:" }
                    Label { name: "now精研等级2"; x: 310 }
                    Label { x: 480; text: "→"; color: Theme.gold }
                    Label { name: "next精研等级"; x: 600; color: Theme.good }
                }
                Step { name: "一级面板属性Obj"; kind: "T一级面板属性"; now: "一级面板加成"; next: "一级面板加成_下一级" }
                Step { name: "二级面板属性Obj"; kind: "T二级面板属性"; now: "二级面板加成"; next: "二级面板加成_下一级" }
                Step { name: "百分比属性Obj"; kind: "T百分比属性"; now: "一级百分比加成"; next: "一级百分比加成_下一级"; unit: "%" }
            }
        }
        Actions {
            Seal { name: "精研所需心得"; size: 96 }
            Column {
                Row { Caption { name: "T心得类型" } Caption { text: "心得" } }
                Stat { name: "下级需求心得num"; label: "消耗" }
            }
            Button { name: "精研按钮"; label: "精研"; y: 4; width: 280 }
        }
    }
    Later {
        width: parent.width

        Stack {
            name: "满级页面"
            shown: false

            Heading { text: "已精研至化境" }
            ArtBonuses { copy: "1"; value: "2"; secondary: true; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Heading { text: "心得库存" }
    Grid {
        columns: 3
        spacing: 16

        Stock { name: "库存进攻"; countName: "库存进攻心得"; label: "攻击" }
        Stock { name: "库存防御"; countName: "库存防御心得"; label: "防御" }
        Stock { name: "库存法力"; countName: "库存内力心得"; label: "法力" }
        Stock { name: "库存法血"; countName: "库存内血心得"; label: "法血" }
        Stock { name: "库存攻血"; countName: "库存攻血心得"; label: "攻血" }
        Stock { name: "库存防血"; countName: "库存防血心得"; label: "防血" }
    }
}
