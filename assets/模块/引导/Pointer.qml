import QtQuick
import Engine
import "../../kit"

// An arrow that bobs beside this node's centre, where a ring spreads. It comes from above unless game code sets
// `side` to "below", "left" or "right", so as to leave in sight what lies above the control.
Panel {
    id: pointer
    property real beat: 0
    property string side: "above"
    readonly property point toward: side === "below" ? Qt.point(0, 1) : side === "left" ? Qt.point(-1, 0)
                                  : side === "right" ? Qt.point(1, 0) : Qt.point(0, -1)
    // Beside a control it keeps clear of a wide button's label.
    readonly property real reach: (toward.x === 0 ? 100 : 160) + 26 * Math.sin(Math.PI * beat)
    width: Theme.touch
    height: Theme.touch

    Motion { id: motion; anchors.fill: parent }
    NumberAnimation on beat { running: motion.seen; loops: Animation.Infinite; from: 0; to: 1; duration: 1000 }

    Box {
        anchors.centerIn: parent
        width: 170
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 8; color: Theme.brightGold }
        scale: 0.55 + 0.45 * pointer.beat
        opacity: 1 - pointer.beat * pointer.beat
    }
    Picture {
        // The picture points down.
        x: pointer.width / 2 + pointer.toward.x * pointer.reach - width / 2
        y: pointer.height / 2 + pointer.toward.y * pointer.reach - height / 2
        rotation: pointer.side === "below" ? 180 : pointer.side === "left" ? -90 : pointer.side === "right" ? 90 : 0
        width: 96
        height: 112
        source: "guide/arrow"
        covers: true
    }
}
