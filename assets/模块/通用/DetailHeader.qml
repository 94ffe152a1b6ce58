import QtQuick
import "../../kit"

// The top of a detail pop-up: the picture, the name beside it, and a row of facts under the name.
Item {
    default property alias facts: facts.data
    property alias sealName: seal.name
    property alias titleName: title.name

    width: parent.width
    height: seal.height

    Seal { id: seal; size: 170; details: false }
    Column {
        anchors { left: seal.right; leftMargin: 32; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: facts.height ? 16 : 0
        Label { id: title; width: parent.width; size: Theme.titleText }
        Row { id: facts; spacing: 40 }
    }
}
