import QtQuick
import Engine

// A column that is a node, so that it can be hidden as a whole and can take clones.
Node {
    default property alias content: column.data
    property alias spacing: column.spacing

    tag: "UI面板"
    holder: column
    implicitWidth: parent?.width ?? 0
    implicitHeight: column.height

    Column { id: column; width: parent.width; spacing: Theme.gap }
}
