import QtQuick
import Engine
import "../../kit"

// A layer's four gains: attack, defence, hit points and inner force.
Stack {
    spacing: 8
    Repeater {
        model: ["攻击", "防御", "血量", "内力"]
        Row {
            spacing: 16
            Caption { width: 90; text: modelData }
            Label { name: "数值"; tag: ""; color: Theme.good }
        }
    }
}
