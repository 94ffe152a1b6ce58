import QtQuick
import "../../kit"

// The sect's steward and what she says.
Plate {
    id: plate
    property alias lineName: line.name
    function enter() { entrance.restart() }

    width: Theme.canvasWidth - 2 * Theme.margin
    // Low, so that it hides little of the screen that she talks about.
    height: 160
    blocks: true
    covers: true

    Picture { x: 2; y: plate.height - height - Theme.edge; width: 218; height: 240; source: "guide/steward" }
    Badge { x: 230; y: -height / 2; text: "宗门管家"; textColor: Theme.brightGold }
    Label { id: line; x: 230; width: plate.width - x - Theme.padding; anchors.verticalCenter: parent.verticalCenter; wrap: true; size: Theme.largeText - 2 }
    NumberAnimation { id: entrance; target: plate; property: "scale"; from: 0.92; to: 1; duration: 200; easing.type: Easing.OutBack }
}
