import QtQuick
import Engine
import "../../kit"

Popup {
    title: "活动公告"
    cardWidth: 1000

    ScrollView {
        name: "活动列表"
        height: 1130

        Stack { name: "活动父物体" }
    }
    Actions {
        Button { name: "加群按钮"; tag: ""; components: "一键加群C"; call: "一键加群"; label: "玩家交流群"; quiet: true }
    }
    Prototype {
        Panel {
            readonly property int fontSize: words.size

            name: "活动预制体"
            shown: false
            width: 912
            height: words.y + words.height + 12

            Well { anchors.fill: parent; border { width: 1; color: Theme.hairline } }
            Picture { name: "活动徽记"; tag: ""; x: 24; y: 20; size: 104 }
            Label { name: "活动标题"; tag: ""; x: 148; y: 42; width: 520; size: Theme.titleText; color: Theme.brightGold }
            Button { name: "Go"; tag: ""; x: parent.width - width - 24; y: 28; width: 180; label: "前往" }
            Caption { name: "活动时间"; tag: ""; x: 28; y: 134; width: parent.width - 56; color: Theme.good }
            Divider { x: 28; y: 184; width: parent.width - 56 }
            Label { id: words; name: "活动文本"; tag: ""; x: 28; y: 200; width: parent.width - 56; height: 150; wrap: true }
        }
    }
}
