import QtQuick
import Engine
import "../kit"

// The five layers, back to front. The main page's layer lies at the back: pages leave its bars free, and dialogs
// and full screens are meant to cover them.
Group {
    id: scene
    components: "UIManager"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Behind a notice that has closed every other screen.
    Landscape { time: "night"; visible: !home.visibleChildren.length }

    Group { id: home; name: "顶部"; anchors.fill: parent }
    Group { name: "默认"; anchors.fill: parent }
    Group { name: "弹出顶部"; anchors.fill: parent }
    Group { name: "引导"; anchors.fill: parent }
    Group {
        name: "系统"
        anchors.fill: parent

        Group {
            name: "特别提示"
            shown: false
            anchors.fill: parent
            blocks: true

            Rectangle { anchors.fill: parent; color: Theme.dim }
            Card {
                name: "特别提示板"
                anchors.centerIn: parent
                width: 920

                Paragraph { name: "T特别提示"; height: 300; size: Theme.largeText; centred: true }
                Actions { Button { name: "关闭特别提示"; call: "关闭特别提示"; label: "知道了" } }
            }
        }
        Group {
            name: "弹窗"
            components: "弹窗C"
            shown: false
            anchors { centerIn: parent; verticalCenterOffset: -0.1 * scene.height }
            width: 860
            height: lines.height + 64

            Box { anchors.fill: parent; radius: Theme.radius; color: Theme.ink; border { width: Theme.edge; color: Theme.gold } }
            Column {
                id: lines
                anchors.centerIn: parent
                width: parent.width - 72
                spacing: 8

                Repeater {
                    model: 4
                    Paragraph { name: "Text" + (index + 1); size: Theme.largeText; centred: true }
                }
            }
        }
    }
}
