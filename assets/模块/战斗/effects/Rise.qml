import QtQuick
import Engine
import "../../../kit"

// A pillar erupts under the target and carries motes up with it.
SkillMotion {
    id: m

    SpriteNode { source: "battle/ring"; fit: "stretch"; width: 420; height: 140; dy: 100; tint: m.hue; scale: m.eased(0, 0.2); opacity: m.during(0, 0.9) }
    SpriteNode {
        source: "battle/glow"; fit: "stretch"; width: 320; height: 760; dy: -150; tint: m.hue
        transformOrigin: Item.Bottom; scale: m.eased(0, 0.2); opacity: m.during(0, 0.8)

        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 130; height: 640; tint: m.pale }
    }
    Repeater {
        model: 14

        SpriteNode {
            readonly property real from: 0.035 * index - 0.05
            readonly property real age: m.span(from, from + 0.55)

            source: "icon/" + m.look.mote; size: index % 2 ? 70 : 104; tint: index % 3 ? m.hue : m.pale
            dx: (260 * m.chance(index) - 130) * (1 - 0.4 * age)
            dy: 90 - 420 * age
            scale: 1 - 0.6 * age
            opacity: m.during(from, from + 0.55)
        }
    }
    Figure { of: m; size: 240; dy: 60 - 100 * m.eased(0, 0.6); opacity: m.during(0, 0.85) }
}
