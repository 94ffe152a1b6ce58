import QtQuick
import "../../../kit"

// One side's six places. The first three face the enemy, and the first of each three is in the middle.
Group {
    id: formation
    property real side
    property int front
    property int back

    anchors.fill: parent

    Repeater {
        model: 6

        Unit {
            name: "单位" + index
            方位: formation.side
            x: Theme.canvasWidth / 2 + [0, -335, 335][index % 3]
            y: (index < 3 ? formation.front : formation.back) + (index % 3 ? 0 : 16 * formation.side)
        }
    }
}
