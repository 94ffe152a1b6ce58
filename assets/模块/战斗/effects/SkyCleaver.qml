import QtQuick
import Engine
import "../../../kit"

// The great skill 开天辟地: an axe gathers light in the dark, and splits the sky.
Timeline {
    id: m
    readonly property real blow: 0.52

    Rectangle { anchors.fill: parent; color: Hues.dark; opacity: 0.9 * m.span(0, 0.08) * (1 - m.span(0.9, 1)) }
    Item {
        anchors.fill: parent
        opacity: m.span(0.04, 0.14) * (1 - m.span(m.blow, m.blow + 0.04))

        SpriteNode { source: "battle/rays"; fit: "stretch"; size: 1300; dy: -120; tint: Hues.sun; rotation: 90 * m.progress; scale: 0.4 + 0.6 * m.eased(0, 0.4) }
        SpriteNode { source: "battle/circle"; fit: "stretch"; size: 880; dy: -120; tint: Hues.sun; rotation: -160 * m.progress }
        Repeater {
            model: 20

            SpriteNode {
                readonly property real from: 0.015 * index
                readonly property real away: 800 * (1 - m.span(from, from + 0.18))

                source: "battle/spark"; fit: "stretch"; size: 70; tint: Hues.sun
                dx: away * Math.cos(2.4 * index)
                dy: away * Math.sin(2.4 * index) - 120
                opacity: m.swell(from, from + 0.18)
            }
        }
        SpriteNode {
            source: "icon/battle-axe"; size: 600
            dy: -120 + 500 * m.span(m.blow - 0.04, m.blow + 0.02)
            rotation: 30 * m.eased(0.15, 0.45) - 150 * m.span(m.blow - 0.04, m.blow + 0.02)
            scale: 0.6 + 0.4 * m.eased(0.04, 0.3)
        }
    }
    Item {
        anchors.fill: parent
        opacity: m.during(m.blow - 0.03, 1)

        SpriteNode { source: "battle/ring"; fit: "stretch"; size: 1000; tint: Hues.sun; scale: 2 * m.eased(m.blow, 0.9); opacity: 1 - m.span(m.blow, 0.85) }
        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 700; height: 1900; rotation: 20; tint: Hues.fire }
        SpriteNode { source: "battle/streak"; fit: "stretch"; width: 2300; height: 170; rotation: 110; tint: Hues.sun }
        SpriteNode { source: "battle/streak"; fit: "stretch"; width: 2200; height: 60; rotation: 110 }
        Repeater {
            model: 16

            SpriteNode {
                source: "icon/rock"; size: index % 3 ? 90 : 150; tint: Hues.earth
                dx: (index % 2 ? 1 : -1) * (200 + 400 * m.scatter(index)) * m.eased(m.blow, 1) - 0.36 * dy
                dy: 100 * index - 750
                rotation: 500 * m.progress * (m.scatter(index + 9) - 0.5)
            }
        }
    }
    GradientLabel { name: "名号"; anchors.horizontalCenter: parent.horizontalCenter; y: 1360; size: 170; text: "开天辟地"; scale: 2 - m.eased(0.14, 0.24); opacity: m.during(0.14, 1) }
    Rectangle { anchors.fill: parent; color: Hues.flash; opacity: 0.8 * m.swell(m.blow - 0.02, m.blow + 0.06) }
}
