import QtQuick
import "../../kit"

Popup {
    title: "等级提升"
    closeName: ""
    cardWidth: 800

    Item {
        width: parent.width
        height: 320

        Picture { anchors.centerIn: parent; size: 440; source: "story/glow"; opacity: 0.5 }
        Icon { anchors.centerIn: parent; size: 320; icon: "laurels"; tint: Theme.brightGold }
        GradientLabel { name: "T门派等级"; anchors.centerIn: parent; width: 190; size: Theme.hugeText }
    }
    Heading { text: "升级奖励"; size: Theme.text }
    Actions {
        spacing: 12

        Picture { source: "pic/yuanbao"; size: 64 }
        Stat { label: "紫灵石"; name: "T元宝"; size: Theme.largeText; y: 6 }
    }
    Paragraph { name: "模块解锁"; centred: true; color: Theme.good }
    Actions { Button { name: "领取按钮"; label: "领取"; width: 320 } }
}
