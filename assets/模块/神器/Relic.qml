import QtQuick
import "../../kit"

// The three artifacts' pictures, of which the screen shows one.
Item {
    id: relic

    width: 300
    height: width

    Picture { anchors.fill: parent; source: "battle/rays"; tint: Theme.gold; opacity: 0.6 }
    Repeater {
        model: ["女娲石", "伏羲琴", "神农鼎"]
        Picture { name: modelData; tag: "UI面板"; anchors { fill: parent; margins: relic.width * 0.12 } source: "pic/神器/" + modelData }
    }
}
