import QtQuick
import Engine
import "../../kit"

Page {
    title: "装备进阶"
    time: "dusk"

    component Tier: Well {
        property alias tierName: tier.name
        property alias pictureName: picture.name
        property alias valueName: value.name
        property alias tint: value.color

        y: 370; width: 370; height: 180

        Label { id: tier; y: 20; width: parent.width; centred: true; size: Theme.titleText; color: Theme.brightGold }
        Actions {
            y: 100
            spacing: 12

            Picture { id: picture; size: 52 }
            Label { id: value; height: 52; size: Theme.largeText }
        }
    }

    Plate {
        height: 590

        Box { anchors.centerIn: piece; width: 270; height: width; radius: width / 2; color: Theme.brightGold; opacity: 0.08 }
        Seal { id: piece; name: "装备品质图"; x: 404; y: 54; size: 200 }
        Picture { name: "品质白字图"; x: 36; y: 36; size: 72 }
        Caption { name: "T装备于"; anchors { right: parent.right; margins: 36 } y: 44 }
        Heading { name: "名字"; y: 290; size: Theme.titleText }
        Tier { x: 50; tierName: "现在进阶数"; pictureName: "属性图"; valueName: "属性值_前" }
        Icon { x: 459; y: 415; size: 90; rotation: 90; icon: "upgrade"; tint: Theme.gold }
        Tier { x: 588; tierName: "预估进阶数"; pictureName: "属性图2"; valueName: "属性值_后"; tint: Theme.good }
    }
    Card {
        Heading { text: "消耗同名装备" }
        Grid {
            x: (parent.width - width) / 2
            columns: 3
            columnSpacing: 80
            rowSpacing: 36
            topPadding: 16

            Repeater {
                model: 6

                Item {
                    width: 190; height: 190

                    Pressable {
                        name: "添加" + index
                        anchors.fill: parent
                        call: "选择消耗装备方法"

                        Well { anchors.fill: parent; border { width: 2; color: Theme.hairline } }
                        Label { anchors.centerIn: parent; text: "+"; size: Theme.hugeText; color: Theme.gold }
                    }
                    Seal { name: "消耗装备品质图" + index; size: 190; details: false; shown: false }
                    Pressable {
                        name: "减号" + index
                        x: 136; y: -34

                        Box { anchors { fill: parent; margins: 12 } radius: width / 2; color: Theme.cinnabar; border { width: Theme.edge; color: Theme.gold } }
                        Box { anchors.centerIn: parent; width: 32; height: 6; radius: 3; color: Theme.paper }
                    }
                }
            }
        }
        Paragraph { centred: true; size: Theme.captionText; color: Theme.muted; text: "每消耗一件提升一阶，最高10阶。\n只能消耗未穿戴、未强化、未进阶的同名装备。" }
    }
    footer: Actions { Button { name: "进阶按钮"; label: "进阶"; width: 380 } }

    Later {
        Dialog {
            name: "装备列表"
            title: "选择消耗的装备"
            closeName: "关闭装备列表按钮"
            cardWidth: 1000

            PagedList {
                source: 1006
                rows: 4
                row: PieceRow { Button { name: "操作0"; label: "选择"; x: 700; y: 56; width: 180 } }
            }
        }
    }
    Later {
        Dialog {
            name: "进阶结果"
            title: "进阶成功"
            closeName: ""

            Actions { Seal { name: "品质头像"; size: 200; details: false } }
            Paragraph { name: "名字2"; centred: true; size: Theme.titleText }
            Paragraph { name: "T进阶等级"; centred: true; size: Theme.largeText; color: Theme.brightGold }
            Actions {
                spacing: 12

                Picture { name: "攻防血内白字图"; size: 52 }
                Label { name: "主数值"; height: 52; size: Theme.largeText; color: Theme.good }
            }
            Actions { Button { name: "关闭进阶结果按钮"; label: "确定"; width: 340 } }
        }
    }
}
