import QtQuick
import "../../kit"

// A dialog that opens with an emblem and a few words.
Dialog {
    id: dialog

    property string emblem
    property string words

    Item {
        width: parent.width
        height: 220

        Picture { anchors.centerIn: parent; size: 340; source: "pic/主线副本/光晕" }
        Picture { anchors.centerIn: parent; size: 200; source: "pic/澜墟/" + dialog.emblem }
    }
    Paragraph { centred: true; text: dialog.words }
}
