import QtQuick
import "../../kit"

Column {
    property alias name: value.name
    property alias label: caption.text

    width: 190
    spacing: 8

    Label { id: value; width: parent.width; height: 60; centred: true; size: Theme.titleText; color: Theme.brightGold }
    Caption { id: caption; width: parent.width; centred: true }
}
