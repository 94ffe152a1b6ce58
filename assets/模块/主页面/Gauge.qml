import QtQuick
import "../../kit"

// A bar with "24/30" in it. `now` and `full` name the two numbers.
Bar {
    id: gauge
    property alias now: now.name
    property alias full: full.name
    // Not where the names repeat within the screen.
    property bool filed: true
    tag: filed ? "UI图" : ""
    Row {
        anchors.centerIn: parent
        Label { id: now; tag: gauge.filed ? "UI文本" : ""; size: Theme.smallText }
        Label { text: "/"; size: Theme.smallText }
        Label { id: full; tag: gauge.filed ? "UI文本" : ""; size: Theme.smallText }
    }
}
