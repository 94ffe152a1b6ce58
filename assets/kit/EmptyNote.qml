import QtQuick

// What stands in the place of a list with nothing in it.
Well {
    property alias text: words.text

    anchors.centerIn: parent
    width: Math.max(420, words.width + 96)
    height: 220
    radius: Theme.radius
    color: Theme.shade
    border { width: Theme.edge; color: Theme.hairline }

    Icon { y: 30; size: 90; anchors.horizontalCenter: parent.horizontalCenter; icon: "bamboo"; tint: Theme.muted }
    // The note is the message itself, not a label beside one: it reads in paper, on a landscape as in a card.
    Label { id: words; y: 136; anchors.horizontalCenter: parent.horizontalCenter; text: "这里空空如也" }
}
