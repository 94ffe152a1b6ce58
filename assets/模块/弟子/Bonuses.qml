import QtQuick
import Engine
import "../../kit"

Row {
    id: bonuses
    property string prefix
    property color tone: Theme.paper

    Repeater {
        model: [["攻", "攻击"], ["防", "防御"], ["血", "血量"], ["内", "法力"]]
        Stat { name: bonuses.prefix + modelData[0]; label: modelData[1]; color: bonuses.tone; width: 238 }
    }
}
