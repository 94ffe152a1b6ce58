import QtQuick
import "../../kit"

// Reinforcing a token with alliance contribution: a level more, and more health for its wearer.
Page {
    title: "令牌加固"
    time: "dusk"

    Card {
        Heading { text: "当前" }
        Row { spacing: 60; Stat { label: "加固等级"; name: "加固等级" } Stat { label: "血量加成"; name: "血量加成" } }
        Divider { width: parent.width }
        Heading { text: "加固后" }
        Row {
            spacing: 60
            Stat { label: "加固等级"; name: "升级后加固等级"; color: Theme.good }
            Stat { label: "血量加成"; name: "升级后血量加成"; color: Theme.good }
        }
        Label { name: "升级所需贡献"; width: parent.width; centred: true; color: Theme.brightGold }
        Actions { Button { name: "升级"; label: "加固" } }
    }
}
