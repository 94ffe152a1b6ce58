import QtQuick
import Engine
import "../../kit"

// A pool and its two clocks: when the next point comes back, and when the pool is full again.
Card {
    property alias title: heading.text
    property alias valueName: value.name
    property alias nextName: next.name
    property alias fullName: full.name
    width: parent.width

    Heading { id: heading }
    Label { id: value; color: Theme.good; size: Theme.largeText }
    Row {
        spacing: 48
        Label { id: next; color: Theme.muted; size: Theme.captionText }
        Label { id: full; color: Theme.muted; size: Theme.captionText }
    }
}
