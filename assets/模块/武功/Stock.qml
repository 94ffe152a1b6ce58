import QtQuick
import "../../kit"

Well {
    property alias name: seal.name
    property alias countName: count.name
    property alias label: word.text
    width: 280
    height: 120

    Seal { id: seal; x: 12; y: 12; size: 96 }
    Row {
        x: 118
        anchors.verticalCenter: parent.verticalCenter

        Caption { id: word }
        Label { id: count; width: 96; size: Theme.captionText }
    }
}
