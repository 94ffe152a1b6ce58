import QtQuick
import Engine

// The quiet word beside a value.
// A Label written out, since one made of a Label costs a context more, and there are thousands.
TextNode {
    tag: "UI文本"
    size: Theme.captionText
    color: Theme.muted
}
