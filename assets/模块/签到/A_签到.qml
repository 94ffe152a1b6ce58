import QtQuick
import Engine
import "../../kit"
import "../奖励"

Page {
    title: "每日签到"
    header: Button {
        name: "豪华签到按钮"
        label: "豪华签到"
        labelName: "T豪华签到"
        shown: false
        RedDot {}
    }

    Card {
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 6
            spacing: 10
            Repeater { model: 30; DayCell { day: index } }
        }
        Caption { width: parent.width; centred: true; size: Theme.smallText; text: "灰色为漏签的日子，今日签到后可以补签" }
    }
    Plate {
        height: 300

        Heading { name: "T累计签到次数"; y: 20 }
        Slider { id: bar; name: "累计宝箱进度"; x: Theme.padding; y: 242; width: 890; height: 26 }
        Repeater {
            // The days, and where they lie along the bar.
            model: [[2, 0.077], [5, 0.298], [10, 0.5], [17, 0.724], [26, 1]]
            Milestone {
                name: "累计宝箱" + (index + 1)
                x: bar.x + bar.width * modelData[1] - width / 2; y: 88
                size: 116
                grade: index + 1
                goal: modelData[0] + "天"
                call: "点击宝箱方法"; argument: index
            }
        }
    }
    footer: Actions {
        height: 120

        Button { id: sign; name: "签到按钮"; label: "签到"; size: Theme.titleText; width: 440; height: 108 }
        Button { id: makeUp; name: "补签按钮"; label: "补签"; size: Theme.titleText; width: 440; height: 108; quiet: true }
        Badge { visible: !sign.shown && !makeUp.shown; size: Theme.largeText; text: "今日已签到，明日再来" }
    }

    Later {
        RewardPreview {
            Caption { width: parent.width; centred: true; text: "累计签到达到天数时自动发放" }
        }
    }
    Later {
        Dialog {
            name: "确认补签页面"
            title: "补签"
            closeName: ""

            Paragraph { align: Text.AlignHCenter; text: "补上最近漏签的一天，领取当天的奖励？" }
            Actions { Chip { source: "pic/jinyezi"; text: "50"; width: 150 } }
            Caption { width: parent.width; centred: true; text: "优先消耗蓝灵石，不足时消耗紫灵石" }
            Actions {
                Button { name: "取消补签按钮"; label: "取消"; plain: true }
                Button { name: "确认补签按钮"; label: "补签" }
            }
        }
    }
    Later {
        Dialog {
            name: "豪华签到页面"
            title: "豪华签到"
            closeName: "关闭豪华签到页面"

            Actions { Picture { size: 220; source: "pic/奖励/宝箱" } }
            Paragraph { align: Text.AlignHCenter; text: "每日可豪华签到一次，额外领取一份厚礼。" }
            Actions {
                Button { name: "查看金色真气碎片说明按钮"; label: "碎片说明"; quiet: true }
                Button { name: "确认豪华签到按钮"; label: "豪华签到" }
            }
        }
    }
    Later {
        Dialog {
            name: "金色真气碎片说明详情"
            title: "金色真气碎片"
            closeName: "关闭金色真气碎片说明详情按钮"

            HelpText { text: "豪华签到有机会获得金色真气碎片。\n集齐90枚同种碎片，可在[真气]中合成。" }
        }
    }
}
