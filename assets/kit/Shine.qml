import QtQuick
import Engine

// A band of light that sweeps over what it stands in, changing its hue on the way.
Node {
    id: shine
    property real shineLocation: 0
    property real hsvShift: 0
    readonly property bool seen: motion.seen
    readonly property color light: Qt.hsva((Theme.brightGold.hsvHue + hsvShift / 360) % 1, 0.25, 1, 0.5)

    components: "ShinyMarineAniControl"
    anchors.fill: parent
    clip: true

    Motion { id: motion; anchors.fill: parent }
    Box {
        x: shine.shineLocation * (shine.width + width) - width
        y: -shine.height / 2
        width: Math.min(shine.width, shine.height) / 2
        height: 2 * shine.height
        rotation: 20
        // Faint at both ends, where the band would show on rounded corners.
        opacity: Math.sin(Math.PI * Math.min(shine.shineLocation, 1))
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(shine.light, 0) }
            GradientStop { position: 0.5; color: shine.light }
            GradientStop { position: 1; color: Qt.alpha(shine.light, 0) }
        }
    }
}
