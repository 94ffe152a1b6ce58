import QtQuick
import Engine
import "../../../kit"

// What every way of moving has: the skill's look, and a light that darkens the target and then flares over it.
Timeline {
    id: motion
    readonly property var look: parent.look
    readonly property color hue: look.hue
    readonly property color pale: Qt.tint(hue, Qt.alpha(Hues.flash, 0.6))

    function chance(n) { return scatter(n + 31 * look.seed) }

    progress: parent.progress

    SpriteNode { source: "battle/glow"; fit: "stretch"; size: 400; tint: Hues.dark; opacity: motion.during(0, 0.8) }
    SpriteNode { source: "battle/glow"; fit: "stretch"; size: 400; tint: motion.hue; scale: 0.6 + 0.5 * motion.eased(0, 0.3); opacity: 0.8 * motion.during(0, 0.85) }
}
