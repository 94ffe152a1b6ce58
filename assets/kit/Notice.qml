import QtQuick

// A pop-up that says one thing. Its content is its buttons.
Popup {
    id: notice
    default property alias buttons: actions.content
    property alias icon: emblem.icon
    property alias text: words.text

    closeName: ""
    cardWidth: 840
    content: [
        Icon { id: emblem; size: 150; x: (parent.width - width) / 2; tint: Theme.brightGold },
        Paragraph { id: words; centred: true },
        Actions { id: actions }
    ]
}
