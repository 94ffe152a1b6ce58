import Engine

// One line of text. Given a width, it shrinks to fit; with `wrap` it breaks into lines instead. It has `size`, `bold`,
// `centred`, `align`, `literal`, and `rimmed` for text that stands on a picture. Unless told otherwise it is drawn in
// the theme's typeface, at `Theme.text` and no smaller than `Theme.smallText`, in paper on dark with an ink rim.
TextNode {
    tag: "UI文本"
}
