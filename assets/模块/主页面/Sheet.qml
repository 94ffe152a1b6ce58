import QtQuick
import "../../kit"

// `stats` holds each value's label and name.
Panel {
    property alias stats: cells.model
    anchors.fill: parent
    Grid {
        anchors.centerIn: parent
        columns: 2
        rowSpacing: 24
        Repeater { id: cells; Stat { width: 340; leftPadding: 40; size: Theme.largeText; label: modelData[0]; name: modelData[1] } }
    }
}
