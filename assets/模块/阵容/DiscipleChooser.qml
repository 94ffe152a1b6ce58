import QtQuick
import "../../kit"

SubPage {
    name: "弟子选择"
    closeName: "退出弟子选择"
    title: "选择灵兽"

    Item {
        width: parent.width
        height: 67
        Actions {
            y: -14
            spacing: 16
            Repeater {
                model: ["全部", "甲", "乙", "丙"]
                Tab {
                    name: "查看" + modelData
                    call: "切换弟子列表"; argument: index
                    width: 240
                    selected: tick.shown
                    Group { id: tick; name: "对号"; shown: false }
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Label { text: index ? modelData + "级" : modelData }
                        Label { name: index ? "T" + modelData + "弟子数量" : "T弟子数量" }
                    }
                }
            }
        }
    }
    PagedList {
        name: "弟子列表"
        source: 3007
        emptyText: "还没有这一品级的灵兽"
        row: DiscipleRow {}
    }
}
