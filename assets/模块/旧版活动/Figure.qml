import QtQuick
import Engine
import "../../kit"

// A figure beside its word. What the server has not yet said shows as a dash.
Row {
    property alias label: caption.text
    property alias name: value.name
    spacing: 16
    Caption { id: caption; width: 230 }
    Label { id: value; text: "—"; color: Theme.brightGold }
}
