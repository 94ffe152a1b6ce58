import QtQuick
import "../../kit"

// The names of a beast's bonds. One that the screen writes in bold is lit.
Grid {
    id: grid

    property int count

    columns: Math.ceil(count / 2)
    spacing: 12
    Repeater {
        model: grid.count
        Well {
            readonly property bool lit: bond.text.startsWith("<b>")

            width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
            height: 54
            border { width: lit ? 2 : 0; color: Theme.gold }
            Label { id: bond; name: "缘分" + (index + 1); anchors { fill: parent; margins: 6 } centred: true; size: Theme.captionText; color: parent.lit ? Theme.brightGold : Theme.muted }
        }
    }
}
