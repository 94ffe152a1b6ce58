import QtQuick
import "../../kit"

// 后台查询C: four balances of one player.
ToolTab {
    components: "后台查询C"

    Card {
        width: parent.width

        Heading { text: "查询玩家余额" }
        AccountFields {}
        DropDown { name: "IPURL"; options: ["本机", "外网"] }
        Actions { Button { name: "查询按钮"; label: "查询" } }
    }
    Card {
        width: parent.width

        Heading { text: "查询结果" }
        Grid {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Repeater {
                model: ["T培养丹", "T元宝", "T金叶子", "T岚誉点"]
                Well {
                    required property string modelData
                    width: 466
                    height: 96
                    Label { name: parent.modelData; anchors { fill: parent; margins: 24 } size: Theme.largeText }
                }
            }
        }
    }
}
