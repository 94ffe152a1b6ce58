import QtQuick
import "../../kit"

// "今日挑战 3 / 100", and what a battle costs.
Group {
    property alias usedName: used.name
    property alias limitName: limit.name
    property alias limit: limit.text
    property alias cost: cost.text

    width: parent.width
    height: 64

    Well { anchors.centerIn: parent; width: 700; height: 64; radius: 32; color: Theme.shade }
    Actions {
        height: 64
        spacing: 10

        Stat { id: used; label: "今日挑战" }
        Label { text: "/" }
        Label { id: limit }
        Caption { id: cost; height: limit.height }
    }
}
