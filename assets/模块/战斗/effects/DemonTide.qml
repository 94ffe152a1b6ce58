import QtQuick
import Engine
import "../../../kit"

// The great skill 天魔降世: a demon's face rises from a whirl, and looses its swarm.
Timeline {
    id: m

    opacity: span(0, 0.08) * (1 - span(0.88, 1))

    Rectangle { anchors.fill: parent; color: Hues.dark; opacity: 0.9 }
    SpriteNode { source: "battle/glow"; fit: "stretch"; size: 1400; dy: -160; tint: Hues.shadow; scale: m.eased(0, 0.4) }
    SpriteNode { source: "battle/circle"; fit: "stretch"; size: 900; dy: -160; tint: Hues.blood; rotation: 200 * m.progress; scale: m.eased(0, 0.3) }
    Repeater {
        model: 2

        SpriteNode { source: "battle/arc"; fit: "stretch"; size: 1020; dy: -160; tint: Hues.spirit; rotation: 180 * index - 700 * m.progress; opacity: 0.6 }
    }
    SpriteNode {
        source: "icon/daemon-skull"; size: 620; tint: Hues.blood
        dx: 16 * m.swell(0.5, 0.85) * Math.sin(200 * m.progress)
        dy: -160
        scale: m.eased(0.08, 0.4) + 0.4 * m.eased(0.5, 0.6)
    }
    SpriteNode { source: "battle/ring"; fit: "stretch"; size: 1000; dy: -160; tint: Hues.blood; scale: 2.4 * m.eased(0.5, 0.95); opacity: m.during(0.5, 0.9) }
    Repeater {
        model: 22

        SpriteNode {
            readonly property real flown: m.span(0.42 + 0.01 * index, 0.76 + 0.01 * index)

            source: "icon/evil-bat"; size: 170; tint: Hues.spirit
            dx: 1100 * flown * Math.cos(2.4 * index)
            dy: 1100 * flown * Math.sin(2.4 * index) - 160
            scale: 0.3 + flown
            opacity: Math.min(1, 6 * flown)
        }
    }
    GradientLabel { name: "名号"; anchors.horizontalCenter: parent.horizontalCenter; y: 1360; size: 170; text: "天魔降世"; to: Hues.spirit; scale: 2 - m.eased(0.14, 0.26); opacity: m.span(0.14, 0.2) }
}
