import QtQuick
import Engine
import "../../kit"

// One of the three fates of a run; it sways while it is seen.
Item {
    property alias icon: figure.icon
    property alias tint: figure.tint
    property alias words: caption.text
    width: 300
    height: 250

    Picture {
        name: "功力图"
        tag: ""
        width: 190; height: 190
        anchors.horizontalCenter: parent.horizontalCenter
        source: "图集/抽卡品质框图/1"

        Icon { id: figure; anchors.centerIn: parent; size: 120 }
        SequentialAnimation on rotation {
            running: motion.seen
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 12; duration: 85 }
            NumberAnimation { from: 12; to: -12; duration: 165 }
            NumberAnimation { from: -12; to: 0; duration: 85 }
            PauseAnimation { duration: 165 }
        }
    }
    Badge { id: caption; y: 202; anchors.horizontalCenter: parent.horizontalCenter }
}
