import QtQuick
import Engine
import "../../kit"

OlderList {
    width: parent.width
    height: 460
    oneLineNum: 4
    cellLength: 200
    cell: prizeCell
    点击监听方法: ["查看弟子信息"]
    emptyText: "暂无弟子"
}
