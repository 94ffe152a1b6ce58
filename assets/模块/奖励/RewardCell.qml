import QtQuick
import "../../kit"

// One reward: its picture, the amount in the picture's corner, and its name beneath.
Group {
    default property alias picture: frame.data
    property alias amountName: amount.name
    property alias titleName: title.name
    property alias title: title.text

    shown: false
    tag: "UI面板"
    width: 206
    height: 256

    Item { id: frame; x: (parent.width - width) / 2; y: 8; width: 160; height: 160 }
    Badge { id: amount; size: Theme.captionText; anchors { right: frame.right; bottom: frame.bottom; rightMargin: -14; bottomMargin: -8 } }
    Label { id: title; y: 180; width: parent.width; height: 76; size: Theme.captionText; wrap: true; align: Text.AlignHCenter }
}
