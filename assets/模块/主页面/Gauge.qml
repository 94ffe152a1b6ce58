import QtQuick
import "../../kit"

// A bar with "24/30" in it. `now` and `full` name the two numbers.
Bar {
    id: gauge
    property alias now: now.name
    property alias full: full.name
    Row {
        anchors.centerIn: parent
        Label { id: now; tag: gauge.tag && "UI文本"; size: Theme.smallText }
        Label { text: "/"; size: Theme.smallText }
        Label { id: full; tag: now.tag; size: Theme.smallText }
    }
}
