import QtQuick
import Engine
import "../../../kit"

// A whirl of blades and motes that widens round the target.
SkillMotion {
    id: m

    Repeater {
        model: 4

        SpriteNode {
            source: "battle/arc"; fit: "stretch"; size: index % 2 ? 330 : 420; tint: index % 2 ? m.pale : m.hue
            rotation: 90 * index + 760 * m.progress
            scale: 0.5 + 0.5 * m.eased(0, 0.4)
            opacity: m.during(0, 0.9)
        }
    }
    Figure { of: m; scale: m.eased(0, 0.25); rotation: -120 * (1 - m.eased(0, 0.4)); opacity: m.during(0, 0.85) }
    Repeater {
        model: 9

        SpriteNode {
            readonly property real angle: index * 0.7 + 7 * m.progress
            readonly property real away: 90 + 150 * m.eased(0, 1)

            source: "icon/" + m.look.mote; size: index % 2 ? 48 : 68; tint: index % 3 ? m.hue : m.pale
            dx: away * Math.cos(angle)
            dy: 0.8 * away * Math.sin(angle)
            opacity: m.during(0, 1)
        }
    }
}
