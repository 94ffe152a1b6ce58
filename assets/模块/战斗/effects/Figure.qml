import QtQuick
import Engine
import "../../../kit"

// A skill's emblem: pale, over a larger copy in its hue.
SpriteNode {
    id: figure
    required property SkillMotion of

    size: 220
    source: "icon/" + of.look.figure
    tint: Qt.darker(of.hue, 2.2)

    SpriteNode { source: figure.source; size: figure.size; tint: figure.of.pale; dx: -4; dy: -6 }
}
