import QtQuick
import Engine

// Hidden until the screen shows it. It sits on the top right corner of what it stands in.
Node {
    name: "红点"
    shown: false
    x: parent.width - width * 0.75
    y: -height * 0.25
    z: 1
    width: 30
    height: 30

    Box { anchors.fill: parent; radius: width / 2; color: Theme.alarm; border { width: 2; color: Theme.paper } }
}
