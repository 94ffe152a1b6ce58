import QtQuick
import Engine
import "../../../kit"

// An explosion: rays, a shock ring, and motes thrown all round.
SkillMotion {
    id: m

    SpriteNode { source: "battle/rays"; fit: "stretch"; size: 640; tint: m.hue; rotation: 40 * m.progress; scale: m.eased(0, 0.25); opacity: m.during(0, 0.8) }
    SpriteNode { source: "battle/ring"; fit: "stretch"; size: 520; tint: m.pale; scale: m.eased(0, 0.55); opacity: m.during(0, 0.5) }
    SpriteNode { source: "battle/spark"; fit: "stretch"; size: 420; scale: 0.4 + m.eased(0, 0.15); opacity: 1 - m.span(0.05, 0.2) }
    Figure { of: m; scale: 0.4 + 0.75 * m.eased(0, 0.25); opacity: m.during(0, 0.8) }
    Spray { of: m; model: 12; reach: 280 }
}
