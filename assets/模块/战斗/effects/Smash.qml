import QtQuick
import Engine
import "../../../kit"

// Something heavy comes down, and the ground flies up.
SkillMotion {
    id: m

    SpriteNode { source: "battle/glow"; fit: "stretch"; width: 260; height: 700; dy: -260; tint: m.hue; opacity: 1 - m.span(0.1, 0.4) }
    SpriteNode { source: "battle/ring"; fit: "stretch"; width: 640; height: 220; dy: 95; tint: m.pale; scale: m.eased(0.1, 0.6); opacity: m.during(0.1, 0.7) }
    SpriteNode { source: "battle/spark"; fit: "stretch"; width: 560; height: 260; dy: 85; tint: m.hue; scale: m.eased(0.1, 0.3); opacity: m.during(0.1, 0.55) }
    Figure { of: m; size: 260; dy: -380 * (1 - m.span(0, 0.1)) - 36 * m.swell(0.1, 0.26) - 20; opacity: m.during(-0.05, 0.85) }
    Spray { of: m; from: 0.1; fan: true; floor: 90; reach: 320; weight: 200 }
}
