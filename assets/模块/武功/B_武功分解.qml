import QtQuick
import Engine
import "../../kit"

Popup {
    title: "仙法分解"
    cardWidth: 840

    Actions {
        Seal { name: "品质头像"; details: false }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Label { name: "武功名字"; size: Theme.titleText }
            Row {
                spacing: Theme.gap

                Stat { name: "武功等级"; label: "等级" }
                Stat { name: "now精研等级"; label: "精研" }
            }
        }
    }
    Stack {
        name: "分解确认提示"

        Paragraph { centred: true; text: "分解可获得参悟经验与心得。\n这门仙法将会消失，确定分解吗？" }
        Actions { Button { name: "确认分解按钮"; label: "确认分解" } }
    }
    Later {
        width: parent.width

        Stack {
            name: "分解结果页面"
            shown: false

            Heading { text: "分解所得" }
            Actions { Stat { name: "T参悟经验值"; label: "参悟经验:"; color: Theme.good } }
            Actions {
                spacing: 12

                Caption { name: "心得类型"; y: 3 }
                Label { name: "T可分解出的心得数量"; color: Theme.good }
            }
            Actions { Button { name: "分解结果确定按钮"; label: "确定" } }
        }
    }
}
