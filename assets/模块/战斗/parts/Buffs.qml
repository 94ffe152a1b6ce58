import QtQuick
import Engine
import "../../../kit"

// A side's lasting buffs, a chip each.
Group {
    id: buffs
    property color hue

    x: Theme.margin
    width: Theme.canvasWidth - 2 * x
    height: flow.height

    Flow {
        id: flow
        width: parent.width
        spacing: 10

        Repeater {
            model: 16

            Group {
                name: "buff" + index
                components: "Onenbale控制"
                shown: false
                width: words.width + 32
                height: 42

                Box { anchors.fill: parent; radius: height / 2; color: Theme.shade; border { width: 2; color: buffs.hue } }
                Label { id: words; name: "文字"; anchors.centerIn: parent; size: Theme.smallText }
            }
        }
    }
}
