import QtQuick
import Engine
import "../../../kit"

// A band across the field that fades out at both ends.
Item {
    id: ribbon
    property color hue: Theme.cinnabar

    anchors.centerIn: parent
    width: Theme.canvasWidth

    SpriteNode { source: "battle/band"; fit: "stretch"; width: ribbon.width; height: ribbon.height; tint: ribbon.hue }
    Repeater {
        model: [-1, 1]
        SpriteNode { source: "battle/band"; fit: "stretch"; width: ribbon.width; height: 4; dy: modelData * ribbon.height / 2; tint: Theme.brightGold }
    }
}
