import QtQuick
import Engine
import "../../kit"

Column {
    property alias label: caption.text
    property alias name: value.name
    property alias source: seal.source
    spacing: 8
    Picture { id: seal; size: 110; anchors.horizontalCenter: parent.horizontalCenter }
    Caption { id: caption; anchors.horizontalCenter: parent.horizontalCenter }
    Label { id: value; text: "0%"; size: Theme.titleText; color: Theme.brightGold; anchors.horizontalCenter: parent.horizontalCenter }
}
