import QtQuick
import Engine
import "../../kit"

// An arrow that bobs above this node's centre, where a ring spreads.
Panel {
    id: pointer
    property real beat: 0
    width: Theme.touch
    height: Theme.touch

    Motion { id: motion; anchors.fill: parent }
    NumberAnimation on beat { running: motion.seen; loops: Animation.Infinite; from: 0; to: 1; duration: 1000 }

    Rectangle {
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
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 26 * Math.sin(Math.PI * pointer.beat)
        width: 96
        height: 112
        source: "guide/arrow"
    }
}
