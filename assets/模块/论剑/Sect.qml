import QtQuick
import Engine
import "../../kit"

// A sect's portrait, name, title and level.
Item {
    width: 560; height: 120
    anchors.verticalCenter: parent.verticalCenter
    Seal { name: "品质图"; size: 120; details: false }
    Row {
        x: 140; y: 6; spacing: 16
        Label { name: "门派名字"; size: Theme.largeText }
        Badge { name: "称号"; textColor: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
    }
    Stat { x: 140; y: 70; label: "等级"; name: "等级"; size: Theme.captionText }
}
