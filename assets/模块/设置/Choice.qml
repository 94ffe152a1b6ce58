import QtQuick
import "../../kit"

Pressable {
    id: choice
    property string label
    property alias face: marker.color
    width: 140

    Well { anchors.fill: parent; border { width: 2; color: Theme.hairline } }
    Caption { name: "文字"; tag: ""; anchors.centerIn: parent; text: choice.label }
    Group {
        name: "选中"; shown: false; anchors.fill: parent
        Well { id: marker; anchors.fill: parent; border { width: Theme.edge; color: Theme.gold } }
        Label { anchors.centerIn: parent; text: choice.label }
    }
}
