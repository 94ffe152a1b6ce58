import QtQuick
import Engine
import "../../kit"

// A beast that is not lined up: its portrait on its plate.
Well {
    anchors.fill: parent

    Picture { name: "icon0"; tag: ""; anchors.fill: parent; fit: "stretch" }
    Picture { name: "icon1"; tag: ""; anchors { fill: parent; margins: 16 } }
}
