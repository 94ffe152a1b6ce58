import QtQuick
import Engine
import "../../kit"

// Nine cards face down: one of them, turned over, brings the reward that the server chose.
Page {
    title: "翻牌子"
    closeName: "BTN_返回"

    Card {
        name: "按钮父物体"
        width: parent.width

        Paragraph { text: "九张牌中藏着今日的奖励，任选一张翻开。" }
        Cells {
            columns: 3
            spacing: 32
            Repeater {
                model: 9
                Pressable {
                    name: "牌" + index
                    call: "翻牌子"
                    argument: index
                    width: 260; height: 340
                    Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.ink; border { width: Theme.edge; color: Theme.gold } }
                    Picture { anchors.centerIn: parent; source: "icon/card-random"; size: 180 }
                }
            }
        }
    }
    Later {
        width: parent.width
        Card {
            name: "奖励父物体"
            shown: false
            width: parent.width

            Heading { text: "翻牌成功" }
            Paragraph { text: "牌已翻开，奖励已经发放。明日再来，还可再翻。" }
            Actions { Button { name: "关闭页面"; call: name; label: "知道了"; plain: true } }
        }
    }
}
