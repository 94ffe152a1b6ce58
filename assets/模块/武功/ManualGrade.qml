import QtQuick
import "../../kit"

Button {
    id: grade
    property string word
    property alias countName: count.name
    name: "查看" + word
    width: 325

    Row {
        anchors.centerIn: parent
        spacing: 6

        Label { text: grade.word }
        Label { id: count }
    }
}
