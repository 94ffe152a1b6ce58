import QtQuick
import Engine
import "../../kit"

// The wheel of the current kind: eight segments round the button that spins it.
Panel {
    id: dial
    property string kind
    property var amounts
    property string picture

    width: parent.width
    height: 700

    Repeater {
        model: 8
        Item {
            readonly property real angle: Math.PI / 2 - index * Math.PI / 4

            x: dial.width / 2 + 260 * Math.cos(angle) - width / 2
            y: 340 - 260 * Math.sin(angle) - height / 2
            width: 160
            height: 160

            Picture { name: dial.kind + "高亮" + index; shown: false; anchors.centerIn: parent; size: 190; source: "pic/转盘高亮" }
            Lacquer { anchors.fill: parent; radius: width / 2 }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; size: 80; source: dial.picture }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 100; color: Theme.brightGold; text: "×" + dial.amounts[index] }
        }
    }
}
