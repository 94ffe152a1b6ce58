import QtQuick
import Engine
import "../../kit"

// The daily worship, and how far the unbroken run has come toward its reward.
Page {
    title: "参拜"
    closeName: "BTN_返回"

    Card {
        Actions { Icon { size: 320; icon: "temple-gate" } }
        Label { name: "TEXT_参拜次数"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.titleText; color: Theme.brightGold }
        Paragraph { text: "每日可参拜一次。连续参拜三日得一份奖励，此后每连续五日再得一份；中断一日则从头算起。" }
    }
    footer: Actions {
        Button { name: "BTN_参拜"; label: "参拜"; size: Theme.titleText; width: 440; height: 108 }
    }
}
