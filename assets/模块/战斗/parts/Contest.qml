import QtQuick
import "../../../kit"
import "../effects"

// When the rounds have run out, the survivors' health and power decide.
Group {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Group {
        name: "横幅"
        anchors.centerIn: parent

        Ribbon { height: 420; hue: Theme.ink }
        Glint { shape: "glow"; width: 760; height: 300; dx: -250; dy: -40; tint: Hues.water }
        Glint { shape: "glow"; width: 760; height: 300; dx: 250; dy: -40; tint: Hues.blood }
        Glint { shape: "rays"; size: 560; dy: -40; tint: Hues.sun }
        Glint { shape: "spark"; size: 260; dy: -40 }
        Glint { name: "左边人"; icon: "dragon-head"; size: 260; dx: -310; dy: -40 }
        Glint { name: "右边人"; icon: "tiger-head"; size: 260; dx: 310; dy: -40 }
        Word { text: "比拼气血法力"; size: Theme.hugeText; dy: 145 }
    }
}
