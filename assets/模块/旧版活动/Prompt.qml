import QtQuick
import Engine
import "../../kit"

// A paid help's confirmation: its price, and the two ways out.
Dialog {
    property alias text: words.text
    property string 确认
    property string 取消
    closeName: ""
    Paragraph { id: words }
    Actions {
        spacing: 24
        Button { name: "确定"; tag: ""; call: 确认; label: "确定" }
        Button { name: "取消"; tag: ""; call: 取消; label: "取消"; plain: true }
    }
}
