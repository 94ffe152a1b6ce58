import QtQuick
import Engine
import "../../kit"

// The cumulative-sponsorship event: each tier pays once the 紫灵石 sponsored during the event reach it.
HubPage {
    id: page
    title: "累计赞助"
    header: Button { name: "查看累计赞助活动规则"; label: "规则"; quiet: true; width: 160; height: 88 }

    Card {
        Label { name: "T累计赞助"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
        Label { name: "T活动结束时间"; width: parent.width; centred: true; size: Theme.captionText }
    }
    PagedList {
        source: 4402
        rows: 4
        emptyText: "赞助档位尚未公布"
        row: ListRow {
            height: 220

            Label { name: "T赞助金额"; x: 28; y: 18; width: 600; size: Theme.largeText; color: Theme.brightGold }
            Caption { name: "T奖励内容"; x: 28; y: 76; width: 720; height: 120; wrap: true; size: Theme.smallText }
            Button { name: "操作1"; label: "预览"; plain: true; x: 810; y: 18; width: 170 }
            Button { name: "累计不可领取按钮"; label: "未达成"; plain: true; x: 810; y: 118; width: 170 }
            Panel {
                name: "领取按钮开关"
                x: 810
                y: 118
                Button { name: "操作0"; labelName: "T领取文字"; label: "领取"; width: 170 }
            }
        }
    }

    Later {
        Dialog {
            name: "累计赞助活动规则说明"; title: "活动规则"; closeName: "关闭累计赞助活动规则按钮"

            Paragraph {
                width: parent.width
                text: "一、活动期间赞助所得的紫灵石计入累计赞助，活动开始前的赞助不计。\n\n二、累计赞助达到某档金额后，即可领取该档奖励，每档限领一次。\n\n三、活动结束后未领取的奖励不再保留，请及时领取。"
            }
        }
    }
    TierRewards {}
}
