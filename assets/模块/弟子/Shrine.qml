import QtQuick
import "../../kit"

// The disciple that a screen works on, in a halo, above its name.
Plate {
    id: shrine

    property color halo: Theme.gold

    height: 440

    Picture { anchors.centerIn: seal; size: Math.min(560, shrine.height - 110); source: "battle/rays"; tint: shrine.halo; opacity: 0.6 }
    Seal { id: seal; name: "品质头像"; size: shrine.height * 0.46; details: false; anchors { centerIn: parent; verticalCenterOffset: -40 } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
        spacing: 28

        Label { name: "弟子名字"; size: Theme.titleText }
        Stat { name: "弟子等级"; label: "等级"; y: 8 }
    }
}
