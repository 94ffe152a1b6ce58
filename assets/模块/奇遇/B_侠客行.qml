import QtQuick
import "../../kit"

HubPage {
    title: "仙岛赏善"

    Card {
        Row {
            spacing: Theme.gap
            Picture { size: 120; source: "pic/侠客行/赏善使" }
            Column {
                width: 760
                spacing: 8
                Label { text: "赏善使离岛倒计时"; color: Theme.muted; size: Theme.captionText }
                Label { name: "T离开倒计时"; width: parent.width; size: Theme.largeText; color: Theme.brightGold }
            }
        }
        Paragraph { text: "赏善使携四份重礼造访仙岛。训练师每捕捉到一名金色灵兽，即可依次领取下一份，离岛后不再补发。" }
    }
    Row {
        spacing: 24
        BountyReward { name: "奖励1"; index: 0; figure: "pic/道具图/3" }
        BountyReward { name: "奖励2"; index: 1 }
        BountyReward { name: "奖励3"; index: 2 }
        BountyReward { name: "奖励4"; index: 3 }
    }
    footer: Card {
        Label { name: "T领赏要求"; width: parent.width; centred: true }
        Actions { Button { name: "领赏按钮"; label: "领赏"; width: 400; height: 100; size: Theme.largeText } }
    }
}
