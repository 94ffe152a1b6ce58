import QtQuick
import Engine

// One outlined line filled with a gradient from top to bottom: for titles and the words of a battle.
GradientTextNode {
    property int size: Theme.titleText

    tag: "UI文本"
    font { family: Theme.typeface; pixelSize: size; bold: true }
    from: Theme.paper
    to: Theme.brightGold
    outline: Theme.ink
    bright: Theme.paper
    dim: Theme.muted
}
