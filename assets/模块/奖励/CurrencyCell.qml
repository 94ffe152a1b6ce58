import QtQuick
import "../../kit"

// The cell of a currency, whose picture and name never change.
RewardCell {
    property alias ground: ground.source
    property alias figure: figure.source

    amountName: "num"

    Picture {
        id: ground
        anchors.fill: parent
        source: "图集/地图格品质图/0"
        Picture { id: figure; anchors.centerIn: parent; size: parent.width * 0.7 }
    }
}
