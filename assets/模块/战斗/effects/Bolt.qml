import QtQuick
import Engine
import "../../../kit"

// Three strokes of lightning from the sky.
SkillMotion {
    id: m

    SpriteNode { source: "battle/ring"; fit: "stretch"; width: 480; height: 170; dy: 90; tint: m.hue; scale: m.eased(0, 0.6); opacity: m.during(0, 0.7) }
    Figure { of: m; dx: 8 * Math.sin(90 * m.progress); opacity: m.during(0.1, 0.9) }
    Repeater {
        model: 3

        Item {
            rotation: [0, -22, 18][index]
            opacity: m.during(0.14 * index - 0.05, 0.14 * index + 0.34) * (0.8 + 0.2 * Math.sin(120 * m.progress))

            SpriteNode { source: "battle/bolt"; fit: "stretch"; width: 260; height: 700; dy: -330; tint: m.hue; rotation: index % 2 * 180 }
            SpriteNode { source: "battle/bolt"; fit: "stretch"; width: 240; height: 700; dy: -330; rotation: index % 2 * 180; opacity: 0.7 }
            SpriteNode { source: "battle/spark"; fit: "stretch"; size: 240; tint: m.pale }
        }
    }
    Spray { of: m; model: 6 }
}
