import QtQuick
import "../../kit"

// The rewards of one tab. Its content stands beside the condition, at the right.
Panel {
    id: tab
    default property alias action: action.data
    property string condition
    property bool claimed: false
    // The operation that shows the tab's piece of equipment, if it has one.
    property string preview

    width: parent.width
    height: 300

    GiftStrip { name: "礼品条"; tag: ""; size: 140; spacing: 36 }
    Button { name: "查看法宝"; tag: ""; shown: tab.preview; call: tab.preview; label: "查看法宝"; quiet: true; y: action.y }
    Label {
        x: 230
        y: action.y
        width: parent.width - 2 * x
        height: action.height
        centred: true
        size: Theme.captionText
        color: tab.claimed ? Theme.good : Theme.brightGold
        text: tab.claimed ? "奖励已领取" : tab.condition
    }
    Item { id: action; width: 220; height: Theme.touch; anchors { right: parent.right; bottom: parent.bottom } }
}
