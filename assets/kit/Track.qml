import QtQuick

import Engine
// The look of bars and sliders. It fills what it stands in.
Box {
    property real fraction: 0
    property alias fillColor: filled.color

    anchors.fill: parent
    z: -1
    radius: height / 2
    color: Theme.well
    border { width: 1; color: Theme.hairline }

    Box {
        id: filled
        visible: parent.fraction > 0
        width: Math.max(height, parent.width * parent.fraction)
        height: parent.height
        radius: parent.radius
    }
}
