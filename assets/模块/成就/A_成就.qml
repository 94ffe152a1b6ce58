import QtQuick
import "../../kit"

Page {
    title: "成就"

    Card { Paragraph { align: Text.AlignHCenter; text: "达成成就即可领取奖励，每项成就分数阶，逐阶领取。" } }
    PagedList {
        source: 4419
        spacing: 12
        emptyText: "暂时没有成就"
        row: ListRow {
            height: 150

            Picture { x: 20; y: 31; size: 88; source: "pic/成就/成就" }
            Label { name: "成就标题"; x: 128; y: 14; width: 640; color: Theme.brightGold }
            Label { name: "成就内容"; x: 128; y: 58; width: 640; size: Theme.captionText }
            Caption { name: "奖励内容"; x: 128; y: 102; width: 640; size: Theme.smallText }
            Panel {
                name: "领取按钮开关"
                x: 812; y: 31
                Button { name: "操作0"; label: "领取"; width: 176; RedDot { shown: true } }
            }
            Panel {
                name: "前往按钮开关"
                x: 812; y: 31
                Button { name: "操作1"; label: "前往"; width: 176; quiet: true }
            }
            Panel {
                name: "已完成开关"
                x: 812; y: 31
                Label { width: 176; height: 88; centred: true; color: Theme.good; text: "已完成" }
            }
        }
    }
}
