import QtQuick
import Engine
import "../../kit"

// Manual pages held: ten pages of one manual compose it.
Page {
    title: "秘诀合成"
    closeName: "BTN_返回"

    OlderList {
        name: "VSCR_秘诀残本"
        dataId: "武功秘诀残本"
        width: parent.width
        height: 1180
        cellLength: 140
        点击监听方法: ["合成武功秘诀"]
        emptyText: "还没有秘诀残本"
        cell: Component {
            Well {
                radius: Theme.radius
                anchors.fill: parent
                Column {
                    x: 24; y: 20
                    spacing: 10
                    Label { name: "name0"; tag: ""; color: Theme.brightGold }
                    Caption { name: "name1"; tag: "" }
                }
                // The mark of a manual that can be composed.
                Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                Label { name: "name2"; tag: ""; color: Theme.good; anchors { right: parent.right; rightMargin: 230; verticalCenter: parent.verticalCenter } }
                Button { name: "点击0"; tag: ""; label: "合成"; width: 180; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
            }
        }
    }
    Card {
        Paragraph { text: "集齐十张同名残本即可合成一本秘诀。" }
    }

    Later {
        Dialog {
            name: "IMG_合成提示"
            title: "合成成功"
            closeName: "BTN_关闭合成提示1"

            Label { name: "TEXT_合成提示"; anchors.horizontalCenter: parent.horizontalCenter; centred: true }
            Actions {
                Button { name: "BTN_关闭合成提示"; label: "确定" }
            }
        }
    }
}
