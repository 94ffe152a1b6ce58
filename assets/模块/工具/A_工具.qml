import QtQuick
import "../../kit"

// The developers' tools: the operator console's two screens and the test components, a tab each.
FullScreen {
    QueryPanel { name: "后台查询页" }
    GrantPanel { name: "后台测试页"; shown: false }
    TestPanel { name: "测试页"; shown: false }

    Row {
        x: Theme.margin
        y: 40
        spacing: 16

        Tab { name: "后台查询页签"; label: "后台查询"; selected: true }
        Tab { name: "后台测试页签"; label: "后台测试" }
        Tab { name: "测试页签"; label: "测试" }
    }
}
