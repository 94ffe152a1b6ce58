import QtQuick
import Engine
import "../../kit"

// A reward for each day of the event: today's is free, a missed day can be made up, later days wait.
Page {
    id: page
    title: "登录礼"
    header: Button { name: "打开面板_奖励展示页面"; label: "活动规则"; quiet: true; width: 220 }

    Card { Paragraph { align: Text.AlignHCenter; text: "活动期间每日登录，即可领取当天的礼物。" } }
    ScrollView {
        height: page.bodyHeight - 160
        spacing: 14

        Stack { name: "奖励父物体"; spacing: 14 }
    }

    Prototype {
        Plate {
            name: "奖励预制体"
            shown: false
            width: page.width - 2 * Theme.margin
            height: Math.max(150, words.height + 100)

            Paragraph { id: words; name: "描述"; x: 200; y: 70; width: parent.width - 480; size: Theme.captionText }
            Label { name: "天数"; x: 36; y: 0; width: 150; height: parent.height; centred: true; size: Theme.largeText; color: Theme.brightGold }
            Button {
                id: claim
                name: "领取按钮"
                labelName: "领取文字"
                label: "领取"
                x: parent.width - width - 28
                y: (parent.height - height) / 2
                width: 220
            }
            Label { x: 200; y: 18; text: "当日礼物"; size: Theme.smallText; color: Theme.muted }
            Caption { shown: !claim.shown; x: parent.width - width - 60; y: (parent.height - height) / 2; text: "尚未开启" }
        }
    }

    Later {
        Dialog {
            name: "确认补签页面"
            title: "补领"
            closeName: ""

            Paragraph { align: Text.AlignHCenter; text: "补领错过那一天的礼物？" }
            Actions { Chip { source: "pic/jinyezi"; text: "100"; width: 150 } }
            Caption { width: parent.width; centred: true; text: "优先消耗蓝灵石，不足时消耗紫灵石" }
            Actions {
                Button { name: "取消补领按钮"; label: "取消"; plain: true }
                Button { name: "确认补领按钮"; label: "补领" }
            }
        }
    }
    Later {
        Dialog {
            name: "奖励展示页面"
            title: "活动规则"
            closeName: "关闭奖励展示页面"

            HelpText { text: "活动期间，每天可免费领取当天的礼物。\n错过的日子可以补领，每次补领花费100灵石。\n之后几天的礼物届时才可领取。" }
        }
    }
}
