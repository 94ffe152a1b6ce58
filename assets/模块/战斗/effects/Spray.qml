import QtQuick
import Engine
import "../../../kit"

// Motes that fly apart from `from` on, all round or in an upward fan, and sink by `weight`.
Repeater {
    id: spray
    required property SkillMotion of
    property real from: 0
    property real reach: 240
    property real weight: 0
    property real floor: 0
    property bool fan: false

    model: 10

    SpriteNode {
        readonly property real angle: (index + spray.of.chance(index)) / spray.count * Math.PI * (spray.fan ? -1 : 2)
        readonly property real away: spray.reach * (0.6 + 0.5 * spray.of.chance(index + 20)) * spray.of.eased(spray.from, 0.9)
        readonly property real age: spray.of.span(spray.from, 1)

        source: "icon/" + spray.of.look.mote
        size: index % 2 ? 44 : 64
        tint: index % 3 ? spray.of.hue : spray.of.pale
        dx: away * Math.cos(angle)
        dy: spray.floor + away * Math.sin(angle) + spray.weight * age * age
        rotation: 160 * age * Math.cos(angle)
        opacity: spray.of.during(spray.from, 0.95)
    }
}
