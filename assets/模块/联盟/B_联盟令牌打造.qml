import QtQuick
import "../../kit"

// A token in the workshop: its three kinds of work, and what each has done to it so far.
Page {
    title: "令牌打造"
    time: "dusk"

    Plate {
        height: 300

        Picture { x: 36; y: 40; size: 220; source: "pic/奖励/22" }
        Label { name: "令牌名字"; x: 290; y: 36; width: 600; size: Theme.titleText; color: Theme.brightGold }
        Stat { label: "加固等级"; name: "加固等级"; x: 290; y: 116 }
        Stat { label: "血量加成"; name: "血量加成"; x: 290; y: 176 }
        Stat { label: "附法"; name: "T附法等级"; x: 290; y: 236 }
        Button { name: "令牌加固"; tag: "UI二级功能按钮"; label: "加固"; x: parent.width - width - 36; y: 116; width: 220 }
    }
    Card {
        Heading { text: "令符" }
        Row {
            spacing: 24
            Label { name: "T令符强化属性"; width: 360 }
            Label { name: "T令符强化加成"; width: 200; color: Theme.good }
        }
        Actions { Button { name: "令符强化"; label: "令符强化"; quiet: true; width: 300 } }
    }
    Card {
        Heading { text: "劲力" }
        Label { name: "T洗练属性1"; width: parent.width; wrap: true }
        Label { name: "T洗练属性2"; width: parent.width; wrap: true }
        Label { name: "T洗练属性3"; width: parent.width; wrap: true }
        Actions { Button { name: "劲力强化"; label: "劲力强化"; quiet: true; width: 300 } }
    }
}
