import QtQuick
import Engine
import "../../kit"

// One sheet of streaks drawn twice, so that it can fall without end.
Panel {
    id: rain
    anchors.fill: parent

    Motion { id: motion; x: 440; y: 900; width: 200; height: 200 }
    Rectangle { anchors.fill: parent; color: Theme.lacquer; opacity: 0.18 }
    Item {
        NumberAnimation on y { from: -rain.height; to: 0; duration: 1300; loops: Animation.Infinite; running: motion.seen }
        Repeater {
            model: 120
            Rectangle {
                readonly property int streak: index % 60
                x: streak * 397 % rain.width
                y: streak * streak * 131 % rain.height + (index < 60 ? 0 : rain.height)
                width: 3; height: 50 + streak
                color: Theme.paper
                opacity: 0.6
            }
        }
    }
}
