import QtQuick
import "../../kit"

// A beast's ten combat values.
Grid {
    columns: 4
    Repeater {
        model: ["血量", "攻击", "防御", "内力", "暴击", "防暴", "命中", "闪避", "格挡", "破招"]
        Stat {
            name: "面板" + modelData
            label: modelData === "内力" ? "法力" : modelData
            color: index < 4 ? Theme.brightGold : Theme.paper
            width: 240; height: 58
        }
    }
}
