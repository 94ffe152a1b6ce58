import QtQuick
import Engine

// Scrolls a column of content, or with `horizontal` a row. Give it a height.
ScrollNode {
    id: scroll
    default property alias content: line.data
    property alias spacing: line.spacing
    property alias endPadding: line.bottomPadding  // Room below a column's content.
    property alias interactive: flickable.interactive
    readonly property real contentLength: horizontal ? line.width : line.height

    tag: "UI面板"
    view: flickable
    holder: line
    implicitWidth: parent?.width ?? 0

    Flickable {
        id: flickable
        anchors.fill: parent
        clip: true
        contentWidth: scroll.horizontal ? line.width : width
        contentHeight: scroll.horizontal ? height : line.height
        flickableDirection: scroll.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        onContentXChanged: scroll.report()
        onContentYChanged: scroll.report()

        Grid {
            id: line
            rows: scroll.horizontal ? 1 : -1
            columns: scroll.horizontal ? -1 : 1
            spacing: Theme.gap
            width: scroll.horizontal ? implicitWidth : flickable.width
        }
    }
    Box {
        visible: !scroll.horizontal && flickable.visibleArea.heightRatio < 1
        x: parent.width + 8
        y: Math.max(0, Math.min(parent.height - height, flickable.visibleArea.yPosition * parent.height))
        width: 6
        height: flickable.visibleArea.heightRatio * parent.height
        radius: 3
        color: Theme.hairline
    }
}
