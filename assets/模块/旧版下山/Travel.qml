import QtQuick
import "../../kit"

// One of the three travels: how long, what it costs, what each traveller brings back.
Card {
    property alias buttonName: go.name
    property alias label: go.label
    property string cost
    property string gain
    width: parent.width

    Row {
        spacing: Theme.gap
        Column {
            width: 600
            spacing: 8
            Label { text: go.label; size: Theme.largeText; color: Theme.brightGold }
            Caption { text: "花费 " + cost + " 元宝，每只灵兽阅历 +" + gain }
        }
        Button { id: go; width: 300; height: 100 }
    }
}
