import QtQuick
import Engine
import "../../kit"

// What a search found.
Grid {
    id: stats
    property string prefix
    columns: 2
    columnSpacing: 60
    rowSpacing: 10
    Repeater {
        model: [["血量", "血属性"], ["攻击", "攻属性"], ["防御", "防属性"], ["内力", "内属性"]]
        Row {
            spacing: 16
            Caption { text: modelData[0] }
            Label { name: stats.prefix + modelData[1]; color: Theme.good }
        }
    }
}
