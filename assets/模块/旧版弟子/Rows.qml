import QtQuick
import Engine
import "../../kit"

// Four rows, attack, defence, hit points and inner force: each a word and its value.
Stack {
    spacing: 8
    Repeater {
        model: ["攻击", "防御", "血量", "内力"]
        Group {
            name: "行"; tag: ""
            width: 420; height: 44
            Group {
                name: "格"; tag: ""
                anchors.fill: parent
                Row {
                    spacing: 16
                    Caption { name: "名"; tag: ""; width: 90; text: modelData }
                    Label { name: "值"; tag: ""; color: Theme.good }
                }
            }
        }
    }
}
