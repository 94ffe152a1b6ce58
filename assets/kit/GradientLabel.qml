// A rimmed line filled with a gradient, `from` the top `to` the bottom: for titles and the words of a battle.
Label {
    size: Theme.titleText
    bold: true
    centred: true
    rimmed: true
    color: "white"
    from: Theme.paper
    to: Theme.brightGold
}
