import QtQuick
import Engine

// A centred grid that is a node, so that it can take clones.
Node {
    default property alias content: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing

    tag: "UI面板"
    holder: grid
    implicitWidth: parent?.width ?? 0
    implicitHeight: grid.height

    Grid { id: grid; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: Theme.gap }
}
