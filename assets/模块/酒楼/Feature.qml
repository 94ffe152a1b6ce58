import QtQuick
import "../../kit"

Item {
    property alias sealName: seal.name
    property alias textName: words.name
    anchors.fill: parent

    Floating { x: 340 - width / 2; y: 370 - height / 2; Seal { id: seal; size: 300 } }
    Well {
        x: 640; y: 200; width: 330; height: 340
        Label { id: words; anchors.centerIn: parent; width: parent.width - 24; wrap: true; centred: true; size: Theme.largeText }
    }
}
