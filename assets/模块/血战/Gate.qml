import QtQuick
import "../../kit"

// A tower between runs: the way in, and the day so far.
Panel {
    id: gate
    property int pictureHeight: 576
    default property alias actions: actions.content

    name: "血战未开启页面"
    width: parent.width
    height: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: gate.pictureHeight
            Picture { anchors.centerIn: parent; size: parent.height * 1.2; source: "story/glow"; opacity: 0.6 }
            Icon { anchors.centerIn: parent; size: parent.height - 30; icon: "pagoda"; tint: Theme.ink; scale: 1.03 }
            Icon { anchors.centerIn: parent; size: parent.height - 30; icon: "pagoda"; tint: Theme.gold }
        }
        Actions { Button { name: "开启血战按钮"; label: "开始挑战"; size: Theme.titleText; width: 420; height: 108 } }
        Card {
            Heading { text: "今日战绩" }
            Grid {
                x: 70
                columns: 2
                rowSpacing: Theme.gap
                Stat { width: 460; label: "已守卫次数"; name: "T今日血战次数" }
                Stat { label: "剩余次数"; name: "T今日剩余次数"; color: Theme.good }
                Stat { label: "最高闯关"; name: "T今日最高关数" }
                Stat { label: "最高得星"; name: "T今日最高得星" }
                Stat { label: "预计排名"; name: "T预计今日排名"; color: Theme.brightGold }
            }
            Caption { width: parent.width; centred: true; text: "对手越强得星越多，得星可换本轮的属性加成" }
        }
        Actions { id: actions; spacing: 56 }
    }
}
