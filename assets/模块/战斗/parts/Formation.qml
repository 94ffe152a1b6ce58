import QtQuick
import "../../../kit"

// One side's six places. The first three face the enemy, and the first of each three is in the middle.
Group {
    id: formation
    property real side
    property int front
    property int back

    anchors.fill: parent

    // Written out rather than repeated: the battle moves its units into one layer, and what a Repeater made is its
    // own to destroy.
    component Place: Unit {
        required property int place
        name: "单位" + place
        方位: formation.side
        x: Theme.canvasWidth / 2 + [0, -335, 335][place % 3]
        y: (place < 3 ? formation.front : formation.back) + (place % 3 ? 0 : 16 * formation.side)
    }
    Place { place: 0 }
    Place { place: 1 }
    Place { place: 2 }
    Place { place: 3 }
    Place { place: 4 }
    Place { place: 5 }
}
