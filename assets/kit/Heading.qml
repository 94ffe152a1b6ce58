import QtQuick

// A centred heading between two fading rules.
Item {
    property alias name: words.name
    property alias text: words.text
    property alias size: words.size

    width: parent?.width ?? 0
    height: words.height + 8

    Label { id: words; anchors.centerIn: parent; size: Theme.largeText; color: Theme.brightGold }
    Divider { anchors { left: parent.left; right: words.left; margins: Theme.gap; verticalCenter: parent.verticalCenter } }
    Divider { anchors { left: words.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter } }
}
