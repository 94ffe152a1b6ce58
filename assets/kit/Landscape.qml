import QtQuick

// "day", "dusk" or "night", over the whole canvas.
Picture {
    property string time: "day"

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    source: "scene/" + time
    lasting: true
}
