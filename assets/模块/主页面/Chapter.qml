import QtQuick
import "../../kit"

// Each section is a title and its text.
Column {
    id: chapter
    property var sections
    width: parent.width
    spacing: Theme.gap

    Repeater {
        model: chapter.sections
        Card {
            width: chapter.width
            spacing: 12
            Heading { text: modelData[0] }
            Paragraph { size: Theme.largeText; text: modelData[1] }
        }
    }
}
