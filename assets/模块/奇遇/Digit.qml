import QtQuick
import Engine
import "../../kit"

Box {
    property alias name: digit.name

    width: 150
    height: 190
    radius: Theme.smallRadius
    color: Theme.shade
    border { width: Theme.edge; color: Theme.gold }

    Label { id: digit; anchors.centerIn: parent; text: "0"; size: Theme.hugeText; color: Theme.brightGold; bold: true }
}
