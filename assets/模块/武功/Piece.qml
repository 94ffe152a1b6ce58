import QtQuick
import "../../kit"

Panel {
    id: piece
    property int number
    name: "残章" + number
    width: 92
    height: 100

    Well { anchors.fill: parent }
    Icon { y: 6; size: 48; anchors.horizontalCenter: parent.horizontalCenter; icon: "scroll-unfurled"; tint: count.text === "0" ? Theme.stone : Theme.brightGold }
    Label { id: count; name: "残章" + piece.number + "数量"; y: 56; width: parent.width; centred: true; size: Theme.captionText; color: text === "0" ? Theme.alarm : Theme.paper }
}
