import QtQuick

import Engine
// A round button with an icon, and perhaps a word beneath it.
Pressable {
    id: button
    property string icon
    property string label
    property int size: 112
    property color face: Theme.stone

    implicitWidth: size
    implicitHeight: size + (label ? 44 : 0)
    opacity: disabled ? 0.5 : 1

    Box {
        id: disc
        width: button.size
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        border { width: Theme.edge; color: Theme.gold }
        color: button.face
        fadeTo: Qt.darker(button.face, 1.8)

        Icon { anchors.centerIn: parent; size: button.size * 0.58; icon: button.icon; tint: button.tint }
    }
    Badge { visible: button.label; text: button.label; edged: false; anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 2 } }
}
