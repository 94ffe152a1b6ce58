import QtQuick
import Engine

// The arrows and the page number of a PagedList.
Node {
    name: "控制面板"
    shown: false
    implicitWidth: 640
    implicitHeight: Theme.touch

    Button { name: "向左"; tag: ""; call: "向前翻页"; label: "上一页"; plain: true; width: 200 }
    Well {
        anchors.centerIn: parent
        width: 190
        height: 72
        color: Theme.shade

        Row {
            anchors.centerIn: parent
            Label { name: "T当前页数" }
            Label { text: " / " }
            Label { name: "总页数" }
        }
    }
    Button { name: "向右"; tag: ""; call: "向后翻页"; label: "下一页"; quiet: true; width: 200; x: parent.width - width }
}
