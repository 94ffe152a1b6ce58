import QtQuick
import "../../kit"

// A setting with its two buttons, "开启…" and "关闭…". The screen shows the second child of the one that holds.
Well {
    id: setting
    property string suffix
    property alias icon: icon.icon
    property alias label: label.text
    height: 116

    component Choice: Pressable {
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

    Icon { id: icon; x: 24; anchors.verticalCenter: parent.verticalCenter; tint: Theme.gold }
    Label { id: label; x: 112; anchors.verticalCenter: parent.verticalCenter }
    Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 12
        Choice { name: "开启" + setting.suffix; label: "开"; face: Theme.jade }
        Choice { name: "关闭" + setting.suffix; label: "关"; face: Theme.stone }
    }
}
