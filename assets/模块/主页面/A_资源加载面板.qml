import QtQuick
import Engine
import "../../kit"

FullScreen {
    id: loader
    property bool failed: false
    time: "dusk"

    Motion { id: motion; anchors.fill: parent }
    Card {
        shown: !loader.failed
        x: 190
        y: 1240
        width: parent.width - 2 * x

        Actions {
            Icon {
                size: 140; icon: "yin-yang"; tint: Theme.brightGold
                RotationAnimation on rotation { from: 0; to: 360; duration: 2400; loops: Animation.Infinite; running: motion.seen && !loader.failed }
            }
        }
        Label { name: "T加载提示"; width: parent.width; centred: true; size: Theme.largeText; text: "正在前往澜墟……" }
    }
}
