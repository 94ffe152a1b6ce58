import QtQuick
import Engine

// Running text, as wide as what it stands in.
// A Label written out, since one made of a Label costs a context more, and there are thousands.
TextNode {
    tag: "UI文本"
    width: parent?.width ?? 0
    wrap: true
}
