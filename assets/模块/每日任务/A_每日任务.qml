import QtQuick
import Engine
import "../../kit"
import "../奖励"

Page {
    title: "每日任务"

    Plate {
        height: 268

        Label { name: "T今日积分"; x: Theme.padding; y: 20; color: Theme.brightGold }
        Caption { anchors { right: parent.right; margins: Theme.padding } y: 26; size: Theme.smallText; text: "完成任务得积分，每日零点重置" }
        Row {
            x: Theme.padding; y: 218
            Repeater {
                model: [2, 1, 1, 1]
                Bar { name: "进度" + (index + 1); width: 180 * modelData; height: 24 }
            }
        }
        Repeater {
            model: 5
            Milestone {
                name: "每日宝箱" + index
                x: Theme.padding + 180 * (index + 1) - width / 2; y: 76
                grade: index + 1
                goal: 30 * (index + 1)
                call: "点击每日积分宝箱方法"; argument: index
            }
        }
    }
    PagedList {
        source: 7702
        spacing: 12
        emptyText: "暂时没有任务"
        row: ListRow {
            height: 124

            Picture { x: 20; y: 18; size: 88; source: "pic/每日任务/任务" }
            Label { name: "任务内容"; x: 128; y: 16; width: 430; color: Theme.brightGold }
            Caption { name: "T进度"; x: 570; y: 20; width: 200; align: Text.AlignRight }
            Label { name: "奖励内容"; x: 128; y: 66; width: 642; size: Theme.captionText }
            Panel {
                name: "领取按钮开关"
                x: 812; y: 18
                Button { name: "操作0"; label: "领取"; width: 176; RedDot { shown: true } }
            }
            Panel {
                name: "前往按钮开关"
                x: 812; y: 18
                Button { name: "操作1"; label: "前往"; width: 176; quiet: true }
            }
            Panel {
                name: "已完成开关"
                x: 812; y: 18
                Label { width: 176; height: 88; centred: true; color: Theme.good; text: "已完成" }
            }
        }
    }
    footer: Plate {
        height: 308

        PeriodChests { y: 14; title: "每周宝箱"; name: "每周宝箱"; pointsName: "T本周积分"; claim: "领取每周积分宝箱"; goals: [300, 500, 750, 900, 1000] }
        Divider { x: Theme.padding; y: 153; width: parent.width - 2 * x }
        PeriodChests { y: 164; title: "每月宝箱"; name: "每月宝箱"; pointsName: "T本月积分"; claim: "领取每月积分宝箱"; goals: [1000, 1500, 2000, 3000, 4000] }
    }

    Later {
        RewardPreview {
            Actions { Button { name: "领取每日奖励按钮"; label: "领取"; width: 340 } }
        }
    }
}
