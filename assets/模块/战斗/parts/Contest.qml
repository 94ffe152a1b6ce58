import QtQuick
import Engine
import "../../../kit"

// When the rounds have run out, the survivors' health and power decide.
Group {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Group {
        name: "横幅"
        anchors.centerIn: parent

        Ribbon { height: 420; hue: Theme.ink }
        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 760; height: 300; dx: -250; dy: -40; tint: Hues.water }
        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 760; height: 300; dx: 250; dy: -40; tint: Hues.blood }
        SpriteNode { source: "battle/rays"; fit: "stretch"; size: 560; dy: -40; tint: Hues.sun }
        SpriteNode { source: "battle/spark"; fit: "stretch"; size: 260; dy: -40 }
        SpriteNode { name: "左边人"; source: "icon/dragon-head"; size: 260; dx: -310; dy: -40 }
        SpriteNode { name: "右边人"; source: "icon/tiger-head"; size: 260; dx: 310; dy: -40 }
        Word { text: "比拼气血法力"; size: Theme.hugeText; dy: 145 }
    }
}
