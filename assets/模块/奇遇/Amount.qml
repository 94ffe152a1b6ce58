import QtQuick
import "../../kit"

Label {
    property string caption
    property string unit: "灵石"

    anchors.horizontalCenter: parent.horizontalCenter
    size: Theme.largeText
    color: Theme.brightGold

    Caption { anchors { right: parent.left; rightMargin: 16; verticalCenter: parent.verticalCenter } text: parent.caption; size: Theme.text }
    Caption { anchors { left: parent.right; leftMargin: 16; verticalCenter: parent.verticalCenter } text: parent.unit; size: Theme.text }
}
