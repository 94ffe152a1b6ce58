import QtQuick
import Engine

// "攻击 1965": a caption, and the value that the screen writes under `name`.
Row {
    property alias label: caption.text
    property alias name: value.name
    property alias text: value.text
    property alias color: value.color
    property int size: Theme.text

    spacing: 12

    // A Caption and a Label, written out, as each of those costs a context more.
    TextNode { id: caption; tag: "UI文本"; color: Theme.muted; size: Math.max(Theme.smallText, parent.size - 4); height: value.height }
    TextNode { id: value; tag: "UI文本"; size: parent.size }
}
