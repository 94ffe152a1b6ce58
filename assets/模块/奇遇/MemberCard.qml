import QtQuick
import "../../kit"

// The monthly or the lifetime card. `key` is its word in the names of its controls; its content stands at the top right.
Plate {
    id: card
    default property alias status: status.data
    property string key
    property string title
    property string icon
    property string motto
    property string packTitle
    property string helpName
    property bool owned

    height: 596

    Icon { x: Theme.padding; y: 26; size: 112; icon: card.icon; tint: Theme.brightGold }
    Label { x: 160; y: 26; size: Theme.titleText; color: Theme.brightGold; text: card.title }
    Caption { x: 160; y: 94; text: card.motto }
    Row {
        anchors { right: parent.right; margins: Theme.padding }
        y: 38
        spacing: 16

        Item { id: status; width: 280; height: Theme.touch }
        Button { name: card.helpName; label: "说明"; plain: true; width: 130 }
    }
    Row {
        x: Theme.padding
        y: 162
        spacing: Theme.gap

        Benefit { title: "每日可领"; key: card.key + "每日奖励" }
        Benefit { title: card.packTitle; key: card.key + "激活奖励" }
    }
}
