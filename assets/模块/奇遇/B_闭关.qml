import QtQuick
import Engine
import "../../kit"
import "../阵容"

HubPage {
    title: "闭关"
    time: "night"
    header: Button { name: "查看闭关说明按钮"; label: "说明"; quiet: true }

    Item {
        width: parent.width
        height: 700

        Picture { anchors.centerIn: parent; size: 640; source: "battle/circle"; tint: Theme.azure }
        Floating { visible: !seal.shown; anchors.centerIn: parent; Icon { size: 300; icon: "meditation" } }
        Seal { id: seal; name: "闭关品质图"; shown: false; anchors.centerIn: parent; size: 220 }
    }
    Card {
        Panel {
            id: running
            name: "卷轴"
            width: parent.width
            height: progress.height

            Column {
                id: progress
                width: parent.width
                spacing: Theme.gap

                Label { name: "T闭关弟子"; width: parent.width; centred: true; size: Theme.titleText }
                Actions {
                    Label { name: "T闭关状态"; color: Theme.brightGold }
                    Label { name: "T闭关倒计时" }
                }
                Bar { name: "闭关进度" }
            }
        }
        Paragraph { visible: !running.shown; width: parent.width; centred: true; text: "选一只灵兽入关静修，出关后闭关重数提升。" }
        Actions {
            Stat { label: "闭关卷轴"; name: "T闭关卷轴" }
            Stat { label: "闭关碎片"; name: "T碎片" }
        }
        Actions {
            Button { name: "闭关按钮"; label: "闭关"; width: 340 }
            Button { name: "破关按钮"; label: "破关"; quiet: true; width: 340 }
            Button { name: "出关按钮"; label: "出关"; width: 340 }
        }
    }

    Later {
        SubPage {
            name: "选择闭关弟子页面"
            title: "选择闭关灵兽"
            closeName: "退出选择闭关弟子页面"

            PagedList {
                source: 3007
                emptyText: "还没有灵兽"
                row: ChoiceRow {
                    sealName: "品质头像"; titleName: "弟子名字"; noteName: "T上阵情况"
                    action: "选择闭关弟子"; label: "闭关"

                    Stat { name: "弟子等级"; label: "等级" }
                    Stat { name: "T闭关等级"; label: "闭关" }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "破关页面"
            title: "破关"
            closeName: "退出破关页面"

            Paragraph { name: "T破关"; centred: true }
            Actions { Button { name: "确认破关"; label: "破关"; components: "不连点按钮" } }
        }
    }
    Later {
        Dialog {
            name: "出关页面"
            title: "出关"
            closeName: "关闭出关按钮"
            cardWidth: 760

            Heading { name: "T当前闭关重数"; size: Theme.largeText }
            Actions {
                Picture { name: "闭关属性"; width: 113; height: 71 }
                Label { name: "T闭关属性加成"; size: Theme.largeText; color: Theme.good }
            }
            Caption { name: "T武功解锁成"; width: parent.width; centred: true; color: Theme.brightGold }
        }
    }
    Later {
        Dialog {
            name: "闭关说明详情"
            title: "闭关说明"
            closeName: "关闭闭关说明详情按钮"

            HelpText {
                text: "一、每次只能有一只灵兽闭关，闭关需时二十二个时辰，并消耗闭关卷轴，闭关重数越高所需卷轴越多。\n二、闭关期间可花费灵石破关，立即出关；剩余时间越长，所需灵石越多。\n三、每次出关，灵兽的闭关重数提升一重，并随机提升一项二级属性：暴击、闪避、格挡每重加80，防暴、命中、破招每重加65。\n四、闭关重数越高，灵兽第三格仙法的效果越强：一重二成，二重五成，三重七成，四重及以上十成。"
            }
        }
    }
}
