import QtQuick
import "../../kit"

Card {
    property alias picture: picture.source
    property alias title: title.text
    property alias text: words.text
    property alias buttonName: button.name
    property alias quiet: button.quiet

    spacing: 28

    Picture { id: picture; size: 260; anchors.horizontalCenter: parent.horizontalCenter }
    Heading { id: title; size: Theme.titleText }
    Paragraph { id: words; centred: true }
    Actions { Button { id: button; label: title.text; width: 340 } }
}
