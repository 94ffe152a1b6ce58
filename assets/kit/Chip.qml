import QtQuick

import Engine
// An amount behind its picture: a currency, or a cost.
Box {
    property alias source: picture.source
    property alias name: amount.name
    property alias tag: amount.tag
    property alias text: amount.text

    implicitWidth: 220
    implicitHeight: 60
    radius: height / 2
    color: Theme.shade

    Picture { id: picture; x: 14; size: parent.height - 14; anchors.verticalCenter: parent.verticalCenter }
    Label { id: amount; anchors { left: picture.right; right: parent.right; margins: 10; verticalCenter: parent.verticalCenter } }
}
