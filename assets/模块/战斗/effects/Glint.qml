import QtQuick
import "../../../kit"

// One piece of an effect: a white shape or an icon, `dx` and `dy` from the centre of what it stands in.
Picture {
    property string shape
    property string icon
    property real dx
    property real dy

    tag: ""
    source: shape ? "battle/" + shape : icon ? "icon/" + icon : ""
    fit: shape ? "stretch" : "contain"
    x: ((parent?.width ?? 0) - width) / 2 + dx
    y: ((parent?.height ?? 0) - height) / 2 + dy
}
