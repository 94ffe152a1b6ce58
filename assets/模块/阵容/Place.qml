import QtQuick
import Engine
import "../../kit"

// A place for a beast or a thing: a hollow to press while it is empty, and a seal once it is filled.
Item {
    id: place

    property int size: 124
    property bool round: false
    property bool marked: false
    property int argument
    property string hint
    property alias hintName: hintLabel.name
    property alias emptyName: hollow.name
    property alias emptyCall: hollow.call
    property alias sealName: seal.name
    property alias sealCall: seal.call

    width: size
    height: size

    Box {
        visible: place.marked
        anchors { fill: parent; margins: -7 }
        radius: width / 2
        color: "transparent"
        border { width: 5; color: Theme.paper }
    }
    Pressable {
        id: hollow
        anchors.fill: parent
        argument: place.argument
        Well { anchors.fill: parent; radius: place.round ? width / 2 : Theme.radius; border { width: 2; color: Theme.hairline } }
        Column {
            anchors.centerIn: parent
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "＋"; size: Theme.titleText; color: Theme.gold }
            Caption { id: hintLabel; anchors.horizontalCenter: parent.horizontalCenter; text: place.hint; size: Theme.smallText }
        }
    }
    Seal { id: seal; size: place.size; shown: false; details: false; pressable: true; argument: place.argument }
}
