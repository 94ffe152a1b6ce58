import QtQuick
import "../../kit"

Actions {
    id: decision
    property string verb

    Button { name: "取消" + decision.verb + "按钮"; label: "取消"; plain: true }
    Button { name: "确定" + decision.verb + "按钮"; label: decision.verb }
}
