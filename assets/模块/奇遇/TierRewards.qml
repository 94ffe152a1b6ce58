import QtQuick
import Engine
import "../../kit"

// What one sponsorship tier pays, a cell for each reward; equipment and arts show their details when pressed.
Item {
    Later {
        Dialog {
            name: "展示奖励页面"; title: "档位奖励"; closeName: "关闭奖励预览按钮"

            Cells { name: "道具奖励父物体"; columns: 4; spacing: 24 }
            Caption { width: parent.width; centred: true; text: "点击装备或仙法可查看详情" }
        }
    }
    Prototype {
        Group {
            name: "奖励道具模板"
            shown: false
            width: 190
            height: 250

            Pressable {
                name: "奖励图标"
                tag: ""
                components: "查看物品详情"
                call: "查看详情"
                property int detailKind: -1
                property int detailId: -1
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150

                Seal { name: "品质图"; tag: ""; anchors.fill: parent; details: false }
                Picture { name: "徽记"; tag: ""; shown: false; anchors.fill: parent }
            }
            Label { name: "奖励名字"; tag: ""; y: 166; width: parent.width; centred: true; wrap: true; size: Theme.smallText }
            Badge { name: "奖励数量"; x: 130; y: 118 }
        }
    }
}
