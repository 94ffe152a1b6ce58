import QtQuick
import "../../kit"

// A line for each attribute that an art may raise: the panel word + "加成Obj" + `copy` holds "T" + word + "加成" + `value`.
Column {
    id: lines
    property string copy
    property string value
    property bool secondary: false
    property color color: Theme.paper

    Repeater {
        model: ["攻击", "防御", "血量", "内力"].concat(lines.secondary ? ["暴击", "防暴", "命中", "闪避", "破招", "格挡"] : [])

        Panel {
            name: modelData + "加成Obj" + lines.copy
            shown: false
            width: stat.width
            height: 48

            Stat { id: stat; name: "T" + modelData + "加成" + lines.value; label: modelData === "内力" ? "法力" : modelData; color: lines.color }
        }
    }
}
