import QtQuick
import Engine

// A choice of one among a few: the screen reads its index with dropDown(name). A press opens the list below it; a
// press on an option picks it. Each option is a node named after its words, reached through the drop-down.
ChoiceNode {
    id: choice

    tag: "UIDropdown"
    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.touch
    z: open ? 10 : 0
    scale: pressed ? 0.97 : 1

    Well { anchors.fill: parent; border { width: 2; color: choice.open ? Theme.brightGold : Theme.hairline } }
    Label {
        anchors { fill: parent; leftMargin: 24; rightMargin: 72 }
        text: choice.options[choice.selected] ?? ""
        size: Theme.largeText
    }
    Label {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 40
        centred: true
        text: choice.open ? "▲" : "▼"
        color: Theme.gold
    }
    ScrollView {
        visible: choice.open
        tag: ""
        anchors.top: parent.bottom
        width: parent.width
        height: Math.min(choice.options.length, 6) * Theme.touch
        spacing: 0

        Repeater {
            model: choice.options

            ChoiceOptionNode {
                required property int index
                required property string modelData

                name: modelData
                tag: ""
                position: index
                pressable: true
                width: choice.width
                height: Theme.touch

                Lacquer { anchors.fill: parent; radius: 0 }
                Label {
                    anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                    text: parent.modelData
                    color: parent.index === choice.selected ? Theme.brightGold : Theme.paper
                }
            }
        }
    }
}
