import QtQuick
import Engine
import "../../../kit"

// Ring after ring from a trembling figure, and motes that drift upwards.
SkillMotion {
    id: m

    Repeater {
        model: 4

        SpriteNode {
            readonly property real from: 0.14 * index - 0.05

            source: "battle/ring"; fit: "stretch"; size: 540; tint: index % 2 ? m.pale : m.hue
            scale: 0.25 + 0.75 * m.span(from, from + 0.55)
            opacity: m.during(from, from + 0.55)
        }
    }
    Figure { of: m; scale: 1 + 0.1 * Math.sin(44 * m.progress); rotation: 8 * Math.sin(22 * m.progress); opacity: m.during(0, 0.85) }
    Spray { of: m; model: 7; weight: -110; reach: 220 }
}
