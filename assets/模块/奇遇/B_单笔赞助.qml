import QtQuick
import "../../kit"

// The single-sponsorship event: each tier pays once for every sponsorship of its amount, up to its limit.
HubPage {
    id: page
    title: "单笔赞助"

    Card {
        Paragraph {
            width: parent.width
            align: Text.AlignHCenter
            text: "活动期间每单笔赞助一次对应金额，即可领取一次该档奖励，\n各档领取次数以其上限为准。"
        }
    }
    PagedList {
        source: 4413
        rows: 4
        emptyText: "赞助档位尚未公布"
        row: ListRow {
            height: 230

            Label { name: "T赞助金额"; x: 28; y: 18; width: 560; size: Theme.largeText; color: Theme.brightGold }
            Caption { name: "T奖励内容"; x: 28; y: 76; width: 600; height: 80; wrap: true; size: Theme.smallText }
            Row {
                x: 28
                y: 170
                spacing: 10

                Caption { text: "已领取" }
                Label { name: "T剩余次数"; size: Theme.captionText; color: Theme.brightGold }
            }
            Button { name: "查看奖励详情"; label: "奖励"; plain: true; x: 640; y: 18; width: 150 }
            Panel {
                name: "赞助按钮开关"
                x: 810
                y: 18
                Button { name: "操作1"; label: "去赞助"; quiet: true; width: 170 }
            }
            // What cannot be claimed yet says why when pressed; the switch lays the claim over it.
            Button { name: "单笔不可领取按钮"; label: "领取"; plain: true; x: 810; y: 124; width: 170 }
            Panel {
                name: "领取按钮开关"
                x: 810
                y: 124
                Button { name: "操作0"; label: "领取"; width: 170 }
            }
        }
    }
    TierRewards {}
}
