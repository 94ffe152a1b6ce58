import QtQuick
import "../../kit"

Panel {
    id: step
    property alias kind: kind.name
    property alias now: now.name
    property alias next: next.name
    property string unit
    width: parent.width
    height: 52

    Caption { id: kind; x: 110; y: 4 }
    Row { x: 310; Label { id: now } Label { text: step.unit } }
    Label { x: 480; text: "→"; color: Theme.gold }
    Row { x: 600; Label { id: next; color: Theme.good } Label { text: step.unit; color: Theme.good } }
}
