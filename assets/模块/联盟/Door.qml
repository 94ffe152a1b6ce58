import QtQuick
import "../../kit"

Pressable {
    property alias picture: picture.source
    property alias label: title.text
    property alias note: note.text

    width: 322
    height: 290

    Lacquer {}
    Picture { id: picture; y: 24; size: 144; anchors.horizontalCenter: parent.horizontalCenter }
    Label { id: title; y: 176; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
    Caption { id: note; y: 232; width: parent.width; centred: true; size: Theme.smallText }
}
