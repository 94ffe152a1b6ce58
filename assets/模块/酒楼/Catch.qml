import QtQuick
import Engine
import "../../kit"

// One result of a draw. It bursts into view in the light of its quality.
Panel {
    id: slot
    property int size: 190
    property int quality: 2
    property int kind: 0  // a new beast, equipment, a soul
    property real burst: 1
    readonly property bool rare: quality !== 2
    readonly property color light: [Theme.brightGold, Qt.lighter(Theme.violet, 1.4), Qt.lighter(Theme.azure, 1.4), Theme.alarm][quality]

    width: size
    height: size
    onTriggered: bursting.restart()

    NumberAnimation { id: bursting; target: slot; property: "burst"; from: 0; to: 1; duration: 1500; easing.type: Easing.OutQuad }

    Rays { anchors.centerIn: parent; size: slot.size * (slot.quality === 0 ? 2.7 : slot.rare ? 2.2 : 1.6); tint: slot.light }
    Box {
        anchors.centerIn: parent
        width: slot.size * 1.5
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 6; color: slot.light }
        scale: 0.5 + slot.burst * (slot.rare ? 1.4 : 0.6)
        opacity: 1 - slot.burst
    }
    Repeater {
        model: 14
        Picture {
            readonly property real angle: index * 2 * Math.PI / 14
            readonly property real reach: slot.size * (0.4 + slot.burst * (index % 2 ? 0.7 : 1.1))
            visible: slot.rare && slot.burst < 1
            x: (slot.size - size) / 2 + reach * Math.cos(angle)
            y: (slot.size - size) / 2 + reach * Math.sin(angle)
            size: slot.size * (index % 2 ? 0.14 : 0.22)
            source: "capture/spark"
            opacity: 1 - slot.burst * slot.burst
        }
    }
    Seal { name: "品质底"; tag: ""; size: slot.size; details: false }
    Badge {
        x: slot.size * 0.86 - width / 2
        y: slot.size * 0.04
        size: slot.size > 200 ? Theme.text : Theme.smallText
        text: ["新", "", "魂魄"][slot.kind] ?? ""
        color: slot.kind === 0 ? Theme.cinnabar : Theme.ink
    }
    Box { anchors { fill: caption; leftMargin: -16; rightMargin: -16; topMargin: -3; bottomMargin: -3 } radius: height / 2; color: Theme.shade }
    Label {
        id: caption
        name: "名字"
        tag: ""
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 10 }
        size: slot.size > 200 ? Theme.titleText : Theme.text
    }
}
