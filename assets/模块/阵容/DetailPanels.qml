import QtQuick
import Engine
import "../../kit"

// What a disciple's detail adds to the panels of a slot: an art with its manuals, the qi, and the token.
Item {
    Later {
        Dialog {
            name: "武功详情"
            title: "仙法详情"
            closeName: "关闭武功详情按钮"
            Row {
                spacing: 32
                Seal { name: "武功详情图"; size: 170; details: false }
                Column {
                    y: 24
                    spacing: 24
                    Row { spacing: 16; Picture { name: "武功详情品质白字图"; size: 56 } Label { name: "武功详情名字"; size: Theme.titleText } }
                    Row { Stat { name: "武功详情等级"; label: "等级"; width: 200 } Label { name: "武功详情类别"; color: Theme.muted } }
                }
            }
            Grid {
                columns: 2
                Repeater {
                    model: ["攻击", "防御", "血量", "内力", "暴击", "防暴", "命中", "闪避", "破招", "格挡"]
                    Panel {
                        name: "详情_" + modelData + "加成Obj"
                        width: 400; height: 54
                        Stat { name: "T" + modelData + "加成"; label: modelData === "内力" ? "法力" : modelData; color: Theme.good }
                    }
                }
            }
            Heading { text: "秘诀" }
            Actions {
                Repeater {
                    model: ["一", "二", "三"]
                    Medallion { name: "秘诀槽位" + index; call: "点击装备秘诀"; argument: index; icon: "scroll-unfurled"; label: "秘诀" + modelData; width: 180 }
                }
            }
            Actions {
                Button { name: "卸下武功按钮"; label: "卸下"; plain: true }
                Button { name: "更换武功按钮"; label: "更换" }
            }
        }
    }
    Later {
        SubPage {
            name: "武功秘诀列表"
            title: "选择秘诀"
            closeName: "关闭武功秘诀列表按钮"
            PagedList { source: 2902; emptyText: "没有可装备的秘诀"; row: ChoiceRow { titleName: "秘诀名字"; noteName: "T效果加成"; action: "秘诀装备按钮" } }
        }
    }
    Later {
        Dialog {
            name: "真气页面"
            title: "真气"
            closeName: "关闭真气页面"
            Grid {
                columns: 2
                spacing: Theme.gap
                Repeater {
                    model: 8
                    NamedPlace { name: "真气槽位" + (index + 1); call: "点击真气槽位"; argument: index + 1; icon: "lotus"; width: 406 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "令牌详情"
            titleName: "令牌详情名字"
            closeName: "关闭令牌详情"
            Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 160; source: "pic/奖励/22" }
            Stat { name: "令牌详情等级"; anchors.horizontalCenter: parent.horizontalCenter; label: "加固等级" }
            Stat { name: "令牌血量加成"; anchors.horizontalCenter: parent.horizontalCenter; label: "血量"; color: Theme.good }
            Stack { name: "令符强化未开启"; Caption { width: parent.width; centred: true; text: "令符强化尚未开启" } }
            Stack {
                name: "令符强化开启"
                shown: false
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Picture { name: "令符强化图"; size: 44 }
                    Label { name: "令符强化加成"; color: Theme.good }
                }
            }
            Actions {
                Button { name: "卸下令牌按钮"; label: "卸下"; plain: true }
                Button { name: "更换令牌按钮"; label: "更换" }
            }
        }
    }
    Later {
        SubPage {
            name: "令牌列表"
            title: "选择令牌"
            closeName: "关闭令牌列表按钮"
            PagedList {
                source: 8009
                emptyText: "还没有宗盟令牌"
                row: ChoiceRow {
                    titleName: "令牌name"; noteName: "T装备于"; action: "装备令牌给弟子"
                    picture: "pic/奖励/22"
                    Stat { name: "加固等级"; label: "加固" }
                    Stat { name: "血量加成"; label: "血量" }
                    Panel {
                        name: "令符强化加成"
                        width: 160; height: 44
                        Row { spacing: 12; Picture { name: "攻防血内白字图"; size: 40 } Label { name: "T令符强化加成" } }
                    }
                }
            }
        }
    }
}
