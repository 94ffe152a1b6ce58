import QtQuick
import Engine
import "../../kit"

// What a step takes. It stands out in red when the player is short of it.
Panel {
    property bool lacking: false
    readonly property color tone: lacking ? Theme.alarm : Theme.good
    shown: false
    width: parent?.width ?? 0

    Well { anchors.fill: parent }
}
