import QtQuick
import "../../kit"

// The beast that a page works on, large, with a row of facts and a line on what the page does.
Plate {
    default property alias facts: facts.content
    property alias note: note.text

    implicitHeight: 700

    Column {
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 24

        Actions { Seal { name: "品质图"; details: false; size: 300 } }
        Heading { name: "弟子名字"; size: Theme.titleText }
        Actions { id: facts; spacing: 64 }
        Paragraph { id: note; centred: true; size: Theme.captionText; color: Theme.muted }
    }
}
