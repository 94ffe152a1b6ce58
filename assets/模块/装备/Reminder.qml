import QtQuick
import Engine
import "../../kit"

Dialog {
    id: reminder
    property string word
    property alias text: words.text

    title: "重铸提醒"
    closeName: ""

    Paragraph { id: words; centred: true }
    Actions {
        Button { name: "BTN取消" + reminder.word; label: "取消"; plain: true }
        Button { name: "BTN确定" + reminder.word; label: "确定" }
    }
}
