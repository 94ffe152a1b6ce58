import QtQuick
import "../../kit"

// Asks before a step that cannot be taken back. `yes` and `no` name its buttons.
Dialog {
    property alias subjectName: subject.name
    property alias text: words.text
    property alias yes: yes.name
    property alias no: no.name

    closeName: ""
    cardWidth: 820

    Heading { id: subject; visible: name }
    Paragraph { id: words; centred: true }
    Actions {
        Button { id: no; label: "取消"; plain: true }
        Button { id: yes; label: "确定" }
    }
}
