import QtQuick
import Engine

// One page of the list numbered `source`: `rows` slots made from `row`, a ListRow, and the pager beneath.
// It keeps the height of a full page, so that the pager stays where the finger is.
Node {
    id: list
    property int source
    property int rows: 5
    property int columns: 1
    property int spacing: 16
    property Component row
    property string emptyText: "这里空空如也"
    // The screen that the rows report to, if not the nearest one around the list.
    property Node screen
    property bool empty: false
    readonly property real rowHeight: grid.children[0].height

    name: "列表"
    tag: "UI不检查"
    components: "翻页型列表基类"
    implicitWidth: parent?.width ?? 0
    implicitHeight: Math.ceil(rows / columns) * (rowHeight + spacing) + pager.height + 4

    Node {
        name: "content"
        holder: grid

        Grid {
            id: grid
            readonly property real cellWidth: (list.width - (columns - 1) * spacing) / columns
            columns: list.columns
            spacing: list.spacing

            Prototype { delegate: list.row }
        }
    }
    EmptyNote { visible: list.empty; text: list.emptyText }
    Pager { id: pager; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
