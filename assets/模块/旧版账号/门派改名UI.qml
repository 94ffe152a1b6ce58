import QtQuick
import "../../kit"

// A new name for the sect.
Popup {
    title: "门派改名"
    closeName: ""
    Paragraph { text: "为门派另取一个名字，江湖中人将以新名相称。" }
    Input { name: "名字输入框"; hint: "请输入新的门派名"; limit: 8 }
    Actions {
        spacing: Theme.gap
        Button { name: "取消"; label: "取消"; plain: true; call: "取消改名" }
        Button { name: "确定"; label: "确定改名"; call: "确认改名" }
    }
}
