import QtQuick
import Engine
import "../../kit"

// The choosers and detail panels of what a slot wears, for every screen that dresses one.
Item {
    id: panels

    property bool canTakeOffEquipment: true

    // The dialogs come first: a control asked for by name builds the parts before its own.
    Later {
        Dialog {
            name: "装备详情"
            title: "装备详情"
            closeName: "关闭装备详情按钮"
            Row {
                spacing: 32
                Seal { name: "装备详情图"; size: 170; details: false }
                Column {
                    y: 24
                    spacing: 24
                    Row { spacing: 16; Picture { name: "装备详情品质白字图"; size: 56 } Label { name: "装备详情名字"; size: Theme.titleText } }
                    Row {
                        spacing: 12
                        Stat { name: "装备详情等级"; label: "等级"; width: 200 }
                        Picture { name: "攻防血内白字图"; size: 44 }
                        Label { name: "装备详情主数值"; color: Theme.brightGold }
                    }
                }
            }
            Actions {
                Button { name: "卸下装备按钮"; label: "卸下"; plain: true; shown: panels.canTakeOffEquipment }
                Button { name: "更换装备按钮"; label: "更换" }
            }
        }
    }
    Later {
        Dialog {
            name: "真气详情"
            titleName: "真气详情名字"
            closeName: "关闭真气详情按钮"
            Actions { Stat { name: "真气详情等级"; label: "等级" } }
            Well {
                height: 190
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    spacing: 110
                    Repeater {
                        model: 3
                        Picture {
                            name: "真气详情加成" + index
                            y: 50 - height / 2
                            Label { name: "T真气详情加成" + index; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 + 56; size: Theme.largeText; color: Theme.brightGold }
                        }
                    }
                }
            }
            Actions {
                Button { name: "卸下真气按钮"; label: "卸下"; plain: true }
                Button { name: "更换真气按钮"; label: "更换" }
            }
        }
    }
    Later { QiFilter {} }
    Later { BondDialog {} }
    Later {
        Dialog {
            name: "第四武功详情"
            title: "天赋仙法"
            closeName: "关闭第四武功详情按钮"
            HelpText { text: "天赋仙法是灵兽与生俱来的本领，不能更换或卸下，在战斗中有几率自行发动。参悟可以提升它的威力。\n\n另外三个仙法位可以自由搭配，但同一种仙法不能重复装备。第三个仙法位在灵兽闭关达到3级后开启。" }
        }
    }
    // Its first row lies where the tutorial points, which leaves no room for a title.
    Later {
        SubPage {
            name: "装备选择"
            closeName: ""
            Item { width: parent.width; height: 29; Badge { y: -8; anchors.horizontalCenter: parent.horizontalCenter; text: "选择装备"; size: Theme.captionText; textColor: Theme.brightGold } }
            PagedList {
                name: "装备列表"
                source: 1003
                emptyText: "还没有这类装备"
                row: ChoiceRow {
                    sealName: "品质头像"; titleName: "名字"; noteName: "T装备于"; action: "装备给弟子"
                    Stat { name: "等级"; label: "等级" }
                    Row { spacing: 8; Picture { name: "攻防血内白字图"; size: 44 } Label { name: "主数值"; color: Theme.brightGold } }
                    Label { name: "T精炼等级"; color: Theme.muted }
                }
            }
            footer: Actions { Button { name: "关闭装备列表按钮"; label: "返回"; plain: true } }
        }
    }
    Later {
        SubPage {
            name: "武功列表"
            title: "选择仙法"
            closeName: "关闭武功列表按钮"
            PagedList {
                source: 2000
                emptyText: "还没有仙法"
                row: ChoiceRow {
                    sealName: "品质头像"; titleName: "武功名字"; noteName: "T装备于"; action: "装备武功给弟子"
                    Stat { name: "武功等级"; label: "等级" }
                    Label { name: "T精研等级"; color: Theme.muted }
                }
            }
        }
    }
    Later {
        SubPage {
            name: "真气装备列表"
            title: "选择真气"
            closeName: "关闭真气装备列表按钮"
            header: Button { name: "筛选按钮"; label: "筛选"; quiet: true }
            PagedList {
                name: "真气列表"
                source: 7002
                emptyText: "没有符合条件的真气"
                row: ChoiceRow {
                    titleName: "真气name"; noteName: "T装备于"; action: "装备真气"
                    Stat { name: "真气等级"; label: "等级" }
                    Repeater {
                        model: 3
                        Row {
                            spacing: 8
                            Picture { id: kind; name: "类型" + index; width: 64; height: 44 }
                            Label { name: "当前加成" + index; visible: kind.shown; color: Theme.brightGold }
                        }
                    }
                }
            }
        }
    }
}
