import QtQuick
import Engine
import "../../kit"

// Light that wheels slowly.
Picture {
    source: "capture/rays"

    Motion { id: motion; anchors.fill: parent }
    NumberAnimation on rotation { running: motion.seen; loops: Animation.Infinite; from: 0; to: 360; duration: 40000 }
}
