import QtQuick
import "../../kit"

Tab {
    id: grade
    property string word
    property alias countName: count.name
    width: 240
    selected: tick.shown

    Row {
        anchors.centerIn: parent
        spacing: 6

        Icon { id: tick; name: "对号"; tag: ""; shown: false; size: 30; y: 6; icon: "check-mark"; tint: Theme.brightGold }
        Label { text: grade.word }
        Label { id: count }
    }
}
