import QtQuick
import Engine
import "../../kit"

// The arts held: choose one, then comprehend it, refine it, advance it, fit its manuals or decompose it.
Page {
    title: "仙法"
    closeName: "BTN_返回"

    OlderList {
        name: "VSCR_武功UI列表"
        dataId: "武功UI列表"
        width: parent.width
        height: 1090
        cellLength: 150
        点击监听方法: ["武功UI选择当前武功"]
        emptyText: "还没有仙法"
        cell: Component {
            Well {
                radius: Theme.radius
                anchors.fill: parent
                Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                Column {
                    x: 24; y: 20
                    spacing: 10
                    Row {
                        spacing: 20
                        Label { name: "name0"; tag: ""; size: Theme.largeText }
                        Caption { name: "name1"; tag: "" }
                    }
                    Row {
                        spacing: 24
                        Label { name: "name2"; tag: "" }
                        Label { name: "name3"; tag: ""; color: Theme.good }
                    }
                }
                Button { name: "点击0"; tag: ""; label: "选择"; quiet: true; width: 180; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
            }
        }
    }
    Card {
        Paragraph { text: "甲级Buff仙法方可精研、进阶与分解；穿戴中或装有秘诀的仙法不可分解。" }
    }
    footer: Actions {
        Button { name: "BTN_参悟"; label: "参悟"; width: 170 }
        Button { name: "BTN_精研"; label: "精研"; quiet: true; width: 170 }
        Button { name: "BTN_进阶"; label: "进阶"; quiet: true; width: 170 }
        Button { name: "BTN_秘诀"; label: "秘诀"; quiet: true; width: 170 }
        Button { name: "BTN_分解"; label: "分解"; quiet: true; width: 170 }
    }

    Later {
        Dialog {
            name: "IMG_分解提示"
            title: "分解仙法"
            closeName: "BTN_关闭分解提示obj"

            Paragraph { name: "TEXT_提示分解"; width: parent.width }
            Actions {
                Button { name: "BTN_取消分解"; label: "取消"; quiet: true }
                Button { name: "BTN_确认分解"; label: "确认分解" }
            }
        }
    }

    Later {
        Dialog {
            name: "IMG_分解结果"
            title: "分解结果"
            closeName: "BTN_关闭分解结果obj"

            Caption { width: parent.width; centred: true; text: "仙法已分解" }
            Stack {
                name: "IMG_分解Content"
                width: parent.width
                Label { name: "分解结果0"; tag: "" }
                Label { name: "分解结果1"; tag: "" }
                Label { name: "分解结果2"; tag: "" }
            }
            Actions {
                Button { name: "BTN_关闭分解结果"; label: "确定" }
            }
        }
    }
}
