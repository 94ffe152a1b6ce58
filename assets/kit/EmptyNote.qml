import QtQuick

// What stands in the place of a list with nothing in it.
Well {
    property alias text: words.text

    anchors.centerIn: parent
    width: Math.max(420, words.width + 96)
    height: 220
    radius: Theme.radius
    color: Theme.shade

    Icon { y: 30; size: 90; anchors.horizontalCenter: parent.horizontalCenter; icon: "bamboo"; tint: Theme.muted }
    Caption { id: words; y: 140; anchors.horizontalCenter: parent.horizontalCenter; text: "这里空空如也" }
}
