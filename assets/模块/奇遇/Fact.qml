import QtQuick
import "../../kit"

Row {
    property alias caption: caption.text
    property alias name: value.name
    spacing: 12
    Caption { id: caption; size: Theme.text; anchors.verticalCenter: parent.verticalCenter }
    Label { id: value; size: Theme.largeText; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
}
