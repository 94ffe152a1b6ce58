import QtQuick
import "../../kit"
import "../门派起名"

// `answers` are passed on counted from 1.
Card {
    id: question
    property alias text: words.text
    property var answers: []
    property string operation
    shown: false
    x: 70
    y: 1330
    width: Theme.canvasWidth - 2 * x

    Paragraph { id: words; centred: true; size: Theme.largeText; color: Theme.brightGold }
    Repeater {
        model: question.answers
        Button { name: "回答" + (index + 1); call: question.operation; argument: index + 1; label: modelData; quiet: true; width: words.width; height: 100 }
    }
}
