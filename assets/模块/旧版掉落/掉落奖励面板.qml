import QtQuick
import Engine
import "../../kit"

// What a first-generation drop brought: silver, ingots and sect experience at the top, then each lined-up
// disciple's experience, then the items, a line each. It stays until it is closed.
Group {
    name: "掉落奖励面板"
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Dialog {
        name: "奖励面板"
        title: "获得奖励"
        closeName: ""
        cardWidth: 760

        ScrollView { name: "奖励Content"; height: Math.min(contentLength, 960); spacing: 14 }
        Actions { Button { name: "BTN关闭奖励"; label: "确定" } }
        Prototype {
            Paragraph { name: "奖励行"; shown: false; centred: true; color: Theme.brightGold }
        }
    }
}
