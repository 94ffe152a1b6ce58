import QtQuick
import Engine

// An animation drawn as a function of `progress`, which the game runs from 0 to 1 on its own clock.
Node {
    property real progress

    // How far the stretch between two moments has come: evenly, slowing down, and there and back again.
    function span(from, to) { return Math.max(0, Math.min(1, (progress - from) / (to - from))) }
    function eased(from, to) { return 1 - Math.pow(1 - span(from, to), 3) }
    function swell(from, to) { const t = span(from, to); return t < 1 ? Math.sin(Math.PI * t) : 0 }

    // An opacity that comes quickly at `from`, and fades over the last third before `to`.
    function during(from, to) { return span(from, from + 0.05) * (1 - span(to - (to - from) / 3, to)) }

    // A fixed number from 0 to 1 that looks random.
    function scatter(n) { const v = Math.sin(n * 12.9898 + 4.1) * 43758.5453; return v - Math.floor(v) }
}
