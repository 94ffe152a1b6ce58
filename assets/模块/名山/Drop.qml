import QtQuick
import "../../kit"

// Something that a boss may drop, with a line beneath its name.
Pressable {
    property alias sealName: seal.name
    property alias details: seal.details
    property alias textName: title.name
    property alias noteName: note.name
    property alias note: note.text

    width: 460
    height: 120

    Seal { id: seal; size: 120; details: false }
    Label { id: title; x: 136; y: 12; width: parent.width - x }
    Caption { id: note; x: 136; y: 66; size: Theme.smallText }
}
