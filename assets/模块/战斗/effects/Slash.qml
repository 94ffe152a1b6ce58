import QtQuick
import Engine
import "../../../kit"

// Three claw marks, and a fourth across them.
SkillMotion {
    id: m

    Figure { of: m; scale: 0.8 + 0.3 * m.progress; opacity: m.during(0.2, 0.9) }
    Repeater {
        model: 4

        Item {
            id: cut
            readonly property real from: index < 3 ? 0.04 * index : 0.24

            rotation: (index < 3 ? 125 : 30) + 30 * m.chance(0) - 15
            opacity: m.during(from, from + 0.5)

            SpriteNode {
                source: "battle/streak"; fit: "stretch"; width: 540; height: 76; tint: m.hue
                dx: -200 * (1 - m.eased(cut.from, cut.from + 0.14))
                dy: index < 3 ? 66 * (index - 1) : 0
                scale: 0.3 + 0.7 * m.eased(cut.from, cut.from + 0.14)

                SpriteNode { source: "battle/streak"; fit: "stretch"; width: 500; height: 26 }
            }
        }
    }
    Spray { of: m; model: 8; from: 0.1; weight: 70 }
}
