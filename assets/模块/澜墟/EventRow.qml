import QtQuick
import "../../kit"

// A pending event in the list.
Pressable {
    id: row

    property string emblem
    property string title
    property string words

    tag: ""
    shown: false
    call: "点击事件方法"
    width: 832
    height: 150

    Well { anchors.fill: parent }
    Picture { x: 20; y: 20; size: 110; source: "pic/澜墟/" + row.emblem }
    Label { x: 154; y: 24; text: row.title; size: Theme.largeText; color: Theme.brightGold }
    Caption { x: 154; y: 86; text: row.words }
    Badge { anchors { right: parent.right; margins: 24; verticalCenter: parent.verticalCenter } text: "前往"; size: Theme.text; color: Theme.jade }
}
