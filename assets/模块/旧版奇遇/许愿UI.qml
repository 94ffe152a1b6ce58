import QtQuick
import Engine
import "../../kit"

// The daily wish of the first generation: choose a disciple of grade 甲, and the wish brings souls of it.
Page {
    id: page
    title: "许愿"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Row {
            spacing: Theme.padding
            Icon { size: 150; icon: "candle-light"; tint: Theme.brightGold }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                width: 700
                Paragraph { width: parent.width; text: "每日可免费许愿一次。选一位甲级弟子，许愿可得其魂魄，偶尔还能得到与之有缘的弟子的魂魄。" }
                Stat { label: "今日许愿"; name: "TEXT_许愿次数"; color: Theme.brightGold }
            }
        }
    }

    OlderList {
        name: "VSCR_许愿弟子"
        width: parent.width
        height: page.bodyHeight - 420
        dataId: "许愿弟子列表"
        点击监听方法: ["许愿选择弟子"]
        cellLength: 150
        emptyText: "尚无甲级弟子，可去寻访结识"
        cell: Component {
            Plate {
                anchors.fill: parent
                // The lineup's backgrounds mark the chosen row; faint enough to keep the names legible.
                Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch"; opacity: 0.4 }
                Pressable { name: "点击0"; tag: ""; anchors.fill: parent }
                Label { name: "name0"; tag: ""; x: 32; y: 22; color: Theme.brightGold; size: Theme.largeText }
                Row {
                    x: 32; y: 86
                    spacing: 28
                    Caption { name: "name1"; tag: "" }
                    Caption { name: "name2"; tag: "" }
                }
                Column {
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                    spacing: 4
                    Caption { text: "有缘弟子"; anchors.right: parent.right; visible: link.shown }
                    Label { id: link; name: "name3"; tag: ""; anchors.right: parent.right; color: Theme.good }
                }
            }
        }
    }

    Actions { Button { name: "BTN_许愿"; label: "许愿"; size: Theme.titleText; width: 420; height: 108 } }

    Later {
        Dialog {
            name: "获得obj"; title: "许愿所得"; closeName: "BTN_关闭获得obj"
            Actions { Icon { size: 220; icon: "sparkles"; tint: Theme.brightGold } }
            Label { name: "T许愿获得"; width: parent.width; centred: true; size: Theme.largeText }
            Actions { Button { name: "BTN_确定获得obj"; label: "确定" } }
        }
    }
}
