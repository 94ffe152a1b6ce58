import QtQuick
import "../../kit"

// Whom a drink can bring: two grades, each a heading over a grid that the tavern fills.
Dialog {
    id: guests
    property string word
    property var grades
    property alias firstOdds: first.name
    property alias secondOdds: second.name

    name: word + "奖励提示"
    title: "可遇灵兽"
    closeName: ""

    ScrollView {
        name: guests.name + "content"
        height: 1040

        Heading { id: first; text: guests.grades[0] + "级灵兽"; size: Theme.text }
        Cells { name: guests.word + "预览" + guests.grades[0] + "父物体"; spacing: 12 }
        Heading { id: second; text: guests.grades[1] + "级灵兽"; size: Theme.text }
        Cells { name: guests.word + "预览" + guests.grades[1] + "父物体"; spacing: 12 }
    }
    Actions { Button { name: "关闭预览"; label: "返回"; plain: true; call: "关闭预览" } }
}
