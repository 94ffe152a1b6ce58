import QtQuick
import "../../kit"

Well {
    property alias name: convert.name
    property alias text: words.text
    property alias tint: emblem.tint
    height: 150

    Icon { id: emblem; x: 24; y: 27; size: 96; icon: "scroll-unfurled" }
    Paragraph { id: words; x: 144; width: 420; anchors.verticalCenter: parent.verticalCenter }
    Button { id: convert; label: "一键转化"; x: parent.width - width - 24; y: 31 }
}
