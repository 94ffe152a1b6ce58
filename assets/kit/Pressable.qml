import QtQuick
import Engine

// A button with no look of its own, except that it sinks when pressed.
ImageNode {
    tag: "UI按钮"
    pressable: true
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    scale: pressed ? 0.94 : 1

    Behavior on scale { NumberAnimation { duration: 70 } }
}
