import QtQuick
import Engine
import "../../kit"

// The dunjia array practised at home: lay out eight chests, break the array until they grow, and collect the ones
// that have not cracked into the three chest counters.
Page {
    title: "遁甲阵"
    closeName: "BTN_返回"

    component Counter: Column {
        property alias label: caption.text
        property alias name: value.name
        property alias source: seal.source
        spacing: 8
        Picture { id: seal; size: 110; anchors.horizontalCenter: parent.horizontalCenter }
        Caption { id: caption; anchors.horizontalCenter: parent.horizontalCenter }
        Label { id: value; text: "0%"; size: Theme.titleText; color: Theme.brightGold; anchors.horizontalCenter: parent.horizontalCenter }
    }

    Card {
        width: parent.width
        Heading { text: "宝箱进度" }
        Row {
            spacing: 120
            anchors.horizontalCenter: parent.horizontalCenter
            Counter { label: "金宝箱"; name: "TEXT_金"; source: "pic/遁甲/0" }
            Counter { label: "银宝箱"; name: "TEXT_银"; source: "pic/遁甲/1" }
            Counter { label: "铜宝箱"; name: "TEXT_铜"; source: "pic/遁甲/2" }
        }
        Paragraph { text: "进度满百，便得宝箱一只。破阵之时宝箱之数逐次增长，超过十八即会裂开，裂开的宝箱收取不得。" }
    }

    Later {
        width: parent.width
        Card {
            name: "星宿阵obj"
            shown: false
            width: parent.width
            Heading { text: "星宿阵" }
            // Each cell is the chest's picture; its first child is the number.
            Cells {
                name: "星宿阵Grid"
                columns: 4
                spacing: 84
                Repeater {
                    model: 8
                    Picture {
                        name: "格" + index
                        source: "pic/遁甲/0"
                        size: 140
                        // Under the chest, so that the number never lies on the picture.
                        Label { name: "数"; tag: ""; text: ""; size: Theme.titleText; bold: true; color: Theme.brightGold; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 } }
                    }
                }
            }
            Item { width: 1; height: 48 }
        }
    }

    footer: Actions {
        spacing: 24
        Button { name: "BTN_闯阵"; labelName: "TEXT_闯阵"; label: "闯阵" }
        Button { name: "BTN_收取"; label: "收取"; quiet: true }
    }
}
