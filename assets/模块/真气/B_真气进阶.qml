import QtQuick
import Engine
import "../../kit"

Popup {
    title: "真气进阶"
    cardWidth: 980

    // One bonus line of a side: a primary or a secondary icon, and its value.
    component Line: Item {
        property string prefix
        property int index
        width: parent.width
        height: 90

        Panel {
            name: prefix + "类型" + index + "一级开关"
            width: 90; height: 90
            Picture { name: prefix + "类型" + index + "一级"; anchors.centerIn: parent; size: 80 }
        }
        Panel {
            name: prefix + "类型" + index + "二级开关"
            width: 90; height: 90
            Picture { name: prefix + "类型" + index + "二级"; anchors.centerIn: parent; width: 90; height: 57 }
        }
        Label { name: prefix + "当前加成" + index; x: 100; width: parent.width - 100; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText }
    }
    // One side of the advance: the qi's name, advance and level, and its bonus lines.
    component Side: Well {
        property string prefix
        property string heading
        width: 420
        height: 470

        Caption { x: 24; y: 18; text: heading }
        Label { name: prefix + (prefix ? "后真气name" : "进阶真气name"); x: 24; y: 64; width: parent.width - 48; size: Theme.largeText }
        Row {
            x: 24; y: 124
            spacing: 20

            Label { name: prefix + (prefix ? "后真气进阶等级" : "进阶真气进阶等级"); color: Theme.brightGold }
            Label { name: prefix + (prefix ? "后真气等级" : "进阶真气等级"); color: Theme.muted }
        }
        Column {
            x: 24; y: 190
            width: parent.width - 48

            Line { prefix: parent.parent.prefix; index: 0 }
            Panel { name: prefix + "类型1开关"; width: parent.width; height: 90; Line { prefix: parent.parent.parent.prefix; index: 1 } }
            Panel { name: prefix + "类型2开关"; width: parent.width; height: 90; Line { prefix: parent.parent.parent.prefix; index: 2 } }
        }
    }

    Panel {
        name: "可进阶面板"
        width: parent.width
        height: column.height

        Column {
            id: column
            width: parent.width
            spacing: 24

            Item {
                width: parent.width
                height: 470

                Side { heading: "当前" }
                Label { anchors.centerIn: parent; text: "→"; size: Theme.hugeText; color: Theme.gold }
                Side { prefix: "进阶"; heading: "进阶之后"; anchors.right: parent.right }
            }
            Well {
                height: 150

                Caption { x: 24; y: 18; text: "消耗真气" }
                Label { name: "T选择消耗真气"; x: 24; y: 74; text: "尚未选择，需同名同阶的真气" ; color: Theme.muted }
                Label { name: "消耗真气name"; x: 24; y: 70; width: 360; size: Theme.largeText }
                Label { name: "消耗真气进阶等级"; x: 390; y: 74; color: Theme.brightGold }
                Label { name: "消耗真气等级"; x: 470; y: 74; color: Theme.muted }
                Button { name: "选择消耗真气按钮"; label: "选择"; quiet: true; x: parent.width - width - 24; y: 31; width: 176 }
            }
            Actions {
                Button { name: "查看说明按钮"; label: "说明"; quiet: true }
                Button { name: "进阶按钮"; label: "进阶"; components: "不连点按钮" }
            }
        }
    }
    Panel {
        name: "不可进阶面板"
        shown: false
        width: parent.width
        height: 300

        Heading { y: 100; text: "此真气已进阶至三阶，无法继续进阶" }
    }

    Later {
        Dialog {
            name: "消耗真气面板"
            title: "选择消耗的真气"
            closeName: "关闭选择消耗按钮"

            PagedList {
                source: 7004
                rows: 5
                emptyText: "没有同名同阶的真气可供消耗"
                row: QiRow { Button { name: "选择消耗真气"; label: "选择"; x: parent.width - width - 24; y: 67; width: 176 } }
            }
        }
    }
    Later {
        Dialog {
            name: "说明详情"
            title: "进阶说明"
            closeName: "关闭说明详情按钮"

            HelpText {
                text: "一、部分金色双属性真气可以进阶，最高可进阶至三阶。\n二、进阶需消耗一个同名且进阶等级相同的真气，被消耗的真气将会消失，穿戴中的真气须先卸下。\n三、进阶会消耗气海，气海不足时无法进阶。\n四、每进阶一次，真气的一级属性与二级属性加成都会大幅提升，真气等级保持不变。"
            }
        }
    }
}
