import QtQuick
import "../../kit"

// The developers' tools: the operator console's two screens and the test components, a tab each.
Page {
    topInset: 0
    bottomInset: 0
    closeName: ""
    header: [
        Tab { name: "后台查询页签"; label: "后台查询"; selected: true },
        Tab { name: "后台测试页签"; label: "后台测试" },
        Tab { name: "测试页签"; label: "测试" }
    ]

    QueryPanel { name: "后台查询页" }
    GrantPanel { name: "后台测试页"; shown: false }
    TestPanel { name: "测试页"; shown: false }
}
