import QtQuick
import Engine
import "../../kit"

// The die, showing the steps of the last walk: as pips, or as a number after a teleport.
Panel {
    id: die

    property int pips: 5
    // Which of the nine places carry a pip.
    readonly property var face: [[], [4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]][pips] ?? []

    name: "骰子"
    width: 150
    height: 150

    Box { anchors.fill: parent; radius: 28; color: Theme.paper; antialiasing: true; border { width: 5; color: Theme.gold } }
    Repeater {
        model: die.face

        Box {
            x: 24 + 37 * (modelData % 3)
            y: 24 + 37 * Math.floor(modelData / 3)
            width: 28
            height: 28
            radius: 14
            color: die.pips === 1 || die.pips === 4 ? Theme.cinnabar : Theme.ink
        }
    }
    Label { visible: die.face.length === 0; anchors.centerIn: parent; text: die.pips; size: Theme.hugeText; color: Theme.cinnabar }
}
