import QtQuick
import Engine

// A panel of a screen that dims and blocks all else, wherever in the template it is written. Its content is a column.
Node {
    id: dialog
    default property alias content: body.data
    property string title
    property alias titleName: titleLabel.name
    // The cross. Leave it out only where another button leads out.
    property string closeName: "关闭小"
    property int cardWidth: 920
    property alias spacing: body.spacing

    tag: "UI面板"
    shown: false
    overlay: true
    stage: true
    blocks: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    onShownChanged: if (shown) entrance.restart()

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Node {
        id: card
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: body.y + body.height + 44
        covers: true

        Lacquer {}
        Box { anchors { fill: parent; margins: 10 } radius: Theme.smallRadius; color: "transparent"; border { width: 1; color: Theme.hairline } }
        Label {
            id: titleLabel
            anchors { left: parent.left; right: parent.right; margins: 110 }
            y: 28
            text: dialog.title
            size: Theme.titleText
            color: Theme.brightGold
            centred: true
        }
        Divider { visible: titleLabel.text; x: 44; y: 108; width: parent.width - 88 }
        Column { id: body; x: 44; y: titleLabel.text ? 136 : dialog.closeName ? 104 : 44; width: parent.width - 88; spacing: 24 }
        CloseButton { name: dialog.closeName; shown: dialog.closeName; x: parent.width - width - 16; y: 14 }
    }
    NumberAnimation { id: entrance; target: card; property: "scale"; from: 0.9; to: 1; duration: 160; easing.type: Easing.OutBack }
}
