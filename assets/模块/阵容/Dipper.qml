import QtQuick
import Engine
import "../../kit"

// The Big Dipper, with one `star` on each of its seven points.
Plate {
    id: sky

    property alias star: stars.delegate
    readonly property var points: [Qt.point(830, 170), Qt.point(860, 470), Qt.point(590, 560), Qt.point(520, 260),
                                   Qt.point(240, 310), Qt.point(150, 600), Qt.point(350, 830)]
    readonly property var titles: ["天枢", "天璇", "天玑", "天权", "玉衡", "开阳", "摇光"]

    height: 1000

    Repeater {
        model: 6
        Rectangle {
            readonly property point from: sky.points[index]
            readonly property point to: sky.points[index + 1]

            x: from.x; y: from.y - 2
            width: Math.hypot(to.x - from.x, to.y - from.y); height: 4
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            color: Theme.hairline
            antialiasing: true
        }
    }
    Repeater {
        model: 7
        Box {
            x: sky.points[index].x - 80; y: sky.points[index].y - 80
            width: 160; height: width
            radius: width / 2
            color: Theme.lacquerDeep
            Caption { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 2 } text: sky.titles[index]; size: Theme.smallText; rimmed: true }
        }
    }
    Repeater { id: stars; model: 7 }
}
