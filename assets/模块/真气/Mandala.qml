import QtQuick
import Engine
import "../../kit"

// The circle in which one practises. While `active`, wisps of qi wheel about it.
Item {
    id: mandala
    property bool active
    property color face: Theme.jade
    // What lies in the circle while nobody sits there.
    property string emblem

    anchors.horizontalCenter: parent.horizontalCenter
    width: 560
    height: width

    Motion { id: motion; anchors.fill: parent }
    Box { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 2; color: Theme.hairline } }
    Box {
        anchors { fill: parent; margins: 92 }
        radius: width / 2
        border { width: Theme.edge; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: mandala.face }
            GradientStop { position: 1; color: Qt.darker(mandala.face, 2.2) }
        }
    }
    Item {
        anchors.fill: parent
        opacity: mandala.active ? 1 : 0.35

        Repeater {
            model: 8
            Icon {
                x: (mandala.width - width) / 2 + 234 * Math.sin(index * Math.PI / 4)
                y: (mandala.height - height) / 2 - 234 * Math.cos(index * Math.PI / 4)
                rotation: 45 * index
                icon: "fluffy-swirl"
                tint: Theme.brightGold
            }
        }
        NumberAnimation on rotation { running: mandala.active && motion.seen; loops: Animation.Infinite; from: 0; to: 360; duration: 24000 }
    }
    Icon { visible: !mandala.active; anchors.centerIn: parent; size: 230; icon: mandala.emblem }
}
