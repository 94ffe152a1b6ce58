import QtQuick

// "攻击 1965": a caption, and the value that the screen writes under `name`.
Row {
    property alias label: caption.text
    property alias name: value.name
    property alias text: value.text
    property alias color: value.color
    property int size: Theme.text

    spacing: 12

    Caption { id: caption; size: Math.max(Theme.smallText, parent.size - 4); height: value.height }
    Label { id: value; size: parent.size }
}
