import QtQuick
import "../../../kit"

// A skill's emblem: pale, over a larger copy in its hue.
Glint {
    id: figure
    required property SkillMotion of

    size: 220
    icon: of.look.figure
    tint: Qt.darker(of.hue, 2.2)

    Glint { icon: figure.icon; size: figure.size; tint: figure.of.pale; dx: -4; dy: -6 }
}
