import QtQuick
import Engine
import "../../kit"

Page {
    title: "真气分解"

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

        Icon { x: 24; y: 16; size: 56; icon: "fluffy-swirl"; tint: Theme.gold }
        Caption { x: 100; height: parent.height; text: "用不上的真气可以分解为气海，锁定与穿戴中的真气不能分解。" }
    }
    PagedList {
        name: "真气列表"
        source: 7001
        rows: 4
        emptyText: "还没有真气"
        row: QiRow {
            Panel {
                name: "分解真气开关"
                anchors.fill: parent
                Button { name: "分解真气"; label: "分解"; x: parent.width - width - 24; y: 67; width: 176 }
            }
            Panel {
                name: "批量分解未选择开关"
                anchors.fill: parent
                Pressable { name: "操作0"; x: parent.width - 174; y: 36; width: 150; height: 150; Box { anchors.centerIn: parent } }
            }
            Panel {
                name: "批量分解已选择开关"
                anchors.fill: parent

                Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
                Pressable { name: "操作1"; x: parent.width - 174; y: 36; width: 150; height: 150; Tick { anchors.centerIn: parent } }
            }
        }
    }
    footer: Actions {
        Pressable {
            name: "切换模式"
            width: 330

            Well { anchors.fill: parent; radius: height / 2; color: Theme.ink; border { width: Theme.edge; color: Theme.gold } }
            Label { name: "T切换模式"; width: parent.width; height: parent.height; centred: true }
        }
        Button { name: "一键分解按钮"; label: "一键分解"; quiet: true; width: 300 }
        Button { name: "确认批量分解按钮"; label: "分解所选"; width: 300 }
    }

    Later {
        Dialog {
            name: "确认分解提示"
            title: "确认分解"
            closeName: ""

            Paragraph { centred: true; text: "分解后真气将会消失，化为气海，确定要分解吗？" }
            Paragraph { name: "T含有甲真气提示"; centred: true; color: Theme.brightGold }
            Actions {
                Button { name: "取消分解按钮"; label: "取消"; plain: true }
                Button { name: "确定分解按钮"; label: "分解"; components: "不连点按钮" }
            }
        }
    }
    Later {
        Dialog {
            name: "一键分解操作面板"
            title: "一键分解"
            closeName: "关闭一键分解操作面板"

            Paragraph { centred: true; text: "分解所选品质中未穿戴、未锁定且未升级的真气。" }
            Actions {
                Grade { name: "一键_甲级按钮"; label: "神级真气" }
                Grade { name: "一键_乙级按钮"; label: "仙级真气" }
            }
            Paragraph { centred: true; size: Theme.captionText; color: Theme.muted; text: "需观看一段广告，持有月卡或终身卡可免看。每日最多十次。" }
            Actions { Button { name: "确定一键分解按钮"; label: "开始分解"; width: 340 } }
        }
    }
    Later {
        Dialog {
            name: "分解结果"
            title: "分解所得"
            closeName: ""

            Actions { Picture { size: 150; source: "pic/奖励/25" } }
            Paragraph { name: "分解所得"; centred: true; color: Theme.good; size: Theme.largeText }
            Actions { Button { name: "确定分解结果按钮"; label: "收下"; width: 340 } }
        }
    }
}
