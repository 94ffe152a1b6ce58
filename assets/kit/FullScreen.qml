import QtQuick
import Engine

// A screen that takes the whole canvas and hides the bars. Its content is placed by hand.
Node {
    property alias time: landscape.time

    stage: true
    blocks: true
    covers: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Landscape { id: landscape }
}
