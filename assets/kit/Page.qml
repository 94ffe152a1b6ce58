import QtQuick
import Engine

// A screen between the main page's two bars, which stay pressable. Its content is a column, `bodyHeight` tall at most.
Node {
    id: page
    default property alias content: body.data
    // A column at the foot of the page.
    property alias footer: footer.data
    // A row at the left of the title's line: tabs, or a chip.
    property alias header: header.data
    property string title
    property alias titleName: titleLabel.name
    property string closeName: "关闭按钮"
    // An operation that the cross runs, for a screen whose presses do not close it.
    property string closeCall
    property alias time: landscape.time
    // More at the top leaves a hub's tabs uncovered; 0 at the bottom covers the bar.
    property int topInset: Theme.topBar
    property int bottomInset: Theme.bottomBar
    readonly property bool hasHead: title || titleName || closeName || header.children.length > 0
    readonly property real bodyHeight: footer.y - body.y - (footer.height ? Theme.gap : 0)

    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Node {
        id: ground
        y: page.topInset
        width: page.width
        height: page.height - page.topInset - page.bottomInset
        blocks: true
        covers: true
        clip: true

        Landscape { id: landscape; y: -ground.y }
        Rectangle { anchors.fill: parent; color: Theme.wash; visible: landscape.time === "day" }
    }
    Column { id: body; x: Theme.margin; y: ground.y + (page.hasHead ? 124 : Theme.gap); width: page.width - 2 * x; spacing: Theme.gap }
    Column { id: footer; x: body.x; y: ground.y + ground.height - height - Theme.gap; width: body.width; spacing: Theme.gap }
    Row { id: header; x: Theme.margin; y: ground.y + 62 - height / 2; spacing: 16 }
    Box {
        visible: titleLabel.text
        x: (page.width - width) / 2
        y: ground.y + 22
        width: Math.max(300, titleLabel.width + 120)
        height: 80
        radius: height / 2
        color: Theme.ink
        border { width: Theme.edge; color: Theme.gold }

        Label { id: titleLabel; anchors.centerIn: parent; text: page.title; size: Theme.titleText; color: Theme.brightGold }
    }
    CloseButton {
        name: page.closeName
        shown: page.closeName
        call: page.closeCall || (page.closeName === "关闭小" ? "点击按钮" : "")
        x: page.width - width - 28
        y: ground.y + 18
    }
}
