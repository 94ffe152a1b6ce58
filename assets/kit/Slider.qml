import QtQuick
import Engine

// Progress that the screen sets with slider(name).set(…); with `pressable`, the player can drag it.
SliderNode {
    id: slider
    property color color: Theme.jade

    tag: "UISlider"
    implicitWidth: parent?.width ?? 0
    implicitHeight: pressable ? Theme.touch : 34

    Item {
        z: -1
        width: parent.width
        height: slider.pressable ? 20 : slider.height
        anchors.verticalCenter: parent.verticalCenter

        Track { fraction: slider.fraction; fillColor: slider.color }
    }
    Box {
        visible: slider.pressable
        x: slider.fraction * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 28
        color: Theme.paper
        border { width: 4; color: Theme.gold }
    }
}
