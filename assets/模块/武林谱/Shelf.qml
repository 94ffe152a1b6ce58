import QtQuick
import "../../kit"

Panel {
    id: shelf
    property string word
    property alias source: entries.source
    name: word + "列表"
    width: parent.width
    height: entries.height

    PagedList {
        id: entries
        columns: 4
        row: ListRow {
            height: 220

            Seal { name: "品质图"; details: false; y: 14; anchors.horizontalCenter: parent.horizontalCenter; opacity: cover.shown ? 0.25 : 1 }
            Label { name: shelf.word + "名字"; x: 10; y: 168; width: parent.width - 20; centred: true; size: Theme.captionText }
            Panel {
                id: cover
                name: shelf.word + "未解锁"
                anchors.fill: parent

                Icon { y: 57; anchors.horizontalCenter: parent.horizontalCenter; icon: "padlock"; tint: Theme.muted }
                Caption { y: 168; width: parent.width; centred: true; text: "未获得" }
            }
            Pressable { name: "操作0"; anchors.fill: parent }
        }
        rows: 20
    }
}
