import QtQuick
import "../../kit"

// A setting with its two buttons, "开启…" and "关闭…". The screen shows the second child of the one that holds.
Well {
    id: setting
    property string suffix
    property alias icon: icon.icon
    property alias label: label.text
    height: 116

    Icon { id: icon; x: 24; anchors.verticalCenter: parent.verticalCenter; tint: Theme.gold }
    Label { id: label; x: 112; anchors.verticalCenter: parent.verticalCenter }
    Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 12
        Choice { name: "开启" + setting.suffix; label: "开"; face: Theme.jade }
        Choice { name: "关闭" + setting.suffix; label: "关"; face: Theme.stone }
    }
}
