import QtQuick
import "../../../kit"

// A word or a number over a unit, `dx` and `dy` from the centre of what it stands in.
GradientLabel {
    property real dx
    property real dy

    tag: ""
    size: 56
    anchors { centerIn: parent; horizontalCenterOffset: dx; verticalCenterOffset: dy }
}
