import QtQuick
import Engine
import "../../../kit"

// A maw closes on the target, and sucks the light in.
SkillMotion {
    id: m

    SpriteNode { source: "battle/ring"; fit: "stretch"; size: 600; tint: m.hue; scale: 1 - 0.8 * m.span(0, 0.5); opacity: m.during(0, 0.55) }
    Repeater {
        model: 12

        SpriteNode {
            readonly property real from: 0.03 * index - 0.05
            readonly property real away: 300 * (1 - m.span(from, from + 0.4))

            source: "icon/" + m.look.mote; size: 56; tint: m.hue
            dx: away * Math.cos(2.4 * index - away / 200)
            dy: away * Math.sin(2.4 * index - away / 200)
            opacity: m.during(from, from + 0.4)
        }
    }
    Repeater {
        model: [-1, 1]

        SpriteNode { source: "battle/arc"; fit: "stretch"; size: 380; tint: m.pale; rotation: 90 * modelData + 15; dy: modelData * 170 * (1 - m.eased(0, 0.3)) - modelData * 30; opacity: m.during(0, 0.7) }
    }
    Figure { of: m; scale: 1.9 - 0.9 * m.eased(0, 0.25); opacity: m.during(0, 0.85) }
}
