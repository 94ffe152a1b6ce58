import QtQuick
import "../../kit"

// It has no button: it leaves when the countdown ends.
FullScreen {
    time: "night"

    Card {
        anchors.centerIn: parent
        width: 860
        spacing: 32

        Label { width: parent.width; text: "广告"; size: Theme.titleText; color: Theme.brightGold; centred: true }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "film-projector"; size: 300 }
        Label { width: parent.width; text: "且歇片刻,好礼随后就到"; size: Theme.largeText; centred: true }
        Bar { name: "广告进度" }
        Label { name: "T广告倒计时"; width: parent.width; color: Theme.brightGold; centred: true }
        Caption { name: "T场次"; width: parent.width; centred: true }
    }
}
