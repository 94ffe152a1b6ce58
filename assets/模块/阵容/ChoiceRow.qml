import QtQuick
import "../../kit"

// A chooser's row: a picture, a name, a line of facts and the button that takes it.
ListRow {
    default property alias facts: facts.data
    property alias sealName: seal.name
    property alias picture: picture.source
    property alias titleName: title.name
    property alias noteName: note.name
    property alias action: button.name
    property alias label: button.label
    property alias secondAction: second.name

    Seal { id: seal; visible: name; x: 28; y: 30; size: 160; details: false }
    Picture { id: picture; visible: source; x: 28; y: 30; size: 160 }
    Column {
        x: seal.name || picture.source ? 212 : 40
        anchors.verticalCenter: parent.verticalCenter
        width: 790 - x
        spacing: 10
        Label { id: title; width: parent.width; size: Theme.largeText }
        Row { id: facts; spacing: 28 }
        Label { id: note; visible: text; size: Theme.captionText; color: Theme.good }
    }
    Button { id: second; visible: name; x: 640; y: 66; width: 150; label: "详情"; quiet: true }
    Button { id: button; x: 808; y: 66; width: 176; label: "装备" }
}
