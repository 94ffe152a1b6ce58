import QtQuick
import "../../kit"

Tab {
    id: tab
    property string word
    property alias countName: count.name
    width: 240
    selected: mark.shown
    Group { id: mark; name: "对号"; shown: false }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Label { text: tab.word }
        Label { id: count }
    }
}
