import QtQuick
import Engine
import "../../kit"

Pressable {
    id: entry

    property string mark: "本盟"
    property alias titleName: title.name
    property alias titleX: title.x
    property alias titleWidth: title.width
    property alias titleSize: title.size
    default property alias marks: row.data

    width: 460
    height: 96

    Well { anchors.fill: parent; border { width: 1; color: Theme.hairline } }
    Panel { name: "本盟标记"; tag: ""; shown: false; anchors.fill: parent
        Box { anchors.fill: parent; radius: Theme.smallRadius; color: "transparent"; border { width: 3; color: Theme.brightGold } }
        Badge { x: 10; y: -14; text: entry.mark; color: Theme.cinnabar; edged: false; size: 22 }
    }
    Label { id: title; x: 24; width: 220; anchors.verticalCenter: parent.verticalCenter }
    Row {
        id: row
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 6
    }
}
