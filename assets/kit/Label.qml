import Engine

// One line of text. Given a width, it shrinks to fit; with `wrap` it breaks into lines instead. It has `size`, `bold`,
// `centred`, `align`, `literal`, and `rimmed` for text that stands on a picture.
TextNode {
    tag: "UI文本"
    typeface: Theme.typeface
    size: Theme.text
    smallest: Theme.smallText
    color: Theme.paper
    bright: Theme.paper
    dim: Theme.muted
    outline: Theme.ink
}
