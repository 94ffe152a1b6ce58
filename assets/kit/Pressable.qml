import QtQuick
import Engine

// A button with no look of its own, except that it sinks when pressed.
ImageNode {
    tag: "UI按钮"
    pressable: true
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    scale: 1 - 0.06 * sunk
}
