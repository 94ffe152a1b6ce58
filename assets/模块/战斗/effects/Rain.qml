import QtQuick
import Engine
import "../../../kit"

// A volley from the upper right, each mote bursting where it lands.
SkillMotion {
    id: m

    Figure { of: m; scale: 0.8 + 0.3 * m.progress; opacity: m.during(0.05, 0.9) }
    Repeater {
        model: 10

        Item {
            id: drop
            readonly property real lands: 0.08 + 0.06 * index
            readonly property real above: 1 - m.span(lands - 0.24, lands)

            x: 280 * m.chance(index) - 140
            y: 220 * m.chance(index + 20) - 100

            Item {
                x: 200 * drop.above
                y: -420 * drop.above
                visible: drop.above > 0 && drop.above < 1

                SpriteNode { source: "battle/streak"; fit: "stretch"; width: 260; height: 30; dx: 44; dy: -92; rotation: -64.5; tint: m.hue }
                SpriteNode { source: "icon/" + m.look.mote; size: 76; tint: m.pale }
            }
            SpriteNode { source: "battle/spark"; fit: "stretch"; size: 170; tint: m.pale; scale: m.eased(drop.lands, drop.lands + 0.2); opacity: m.swell(drop.lands, drop.lands + 0.25) }
        }
    }
}
