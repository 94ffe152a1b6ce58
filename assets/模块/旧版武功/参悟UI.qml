import QtQuick
import Engine
import "../../kit"

// Comprehension: the sect's comprehension experience fills an art's progress, one level at most a time.
Page {
    title: "参悟"
    closeName: "BTN_返回"

    Card {
        Row {
            spacing: 24
            Label { name: "TEXT_武功名字"; size: Theme.titleText }
            Caption { name: "TEXT_武功品质"; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 12
            Caption { text: "等级" }
            Label { name: "TEXT_武功等级"; color: Theme.brightGold }
        }
        Bar { name: "IMG_经验条"; width: parent.width }
        Row {
            spacing: 12
            Caption { text: "参悟进度" }
            Label { name: "TEXT_当前进度" }
            Caption { text: "/" }
            Label { name: "TEXT_升级需求" }
        }
        Row {
            spacing: 12
            Caption { text: "消耗银两" }
            Label { name: "TEXT_参悟银两" }
        }
        Row {
            spacing: 12
            Caption { text: "已有参悟经验" }
            Label { name: "TEXT_已有参悟经验"; color: Theme.good }
        }
    }
    Card {
        Caption { text: "参悟消耗的仙法" }
        Stack {
            name: "IMG_参悟武功Content"
            width: parent.width
            Label {
                name: "参悟武功行"; tag: ""
                Caption { name: "等级"; tag: ""; x: 400 }
            }
        }
    }
    Card {
        Paragraph { text: "自动添加以参悟经验补足本级所需，确认参悟后生效；一次至多升一级。" }
    }
    footer: Actions {
        Button { name: "BTN_自动添加"; label: "自动添加"; quiet: true; width: 300 }
        Button { name: "BTN_参悟"; label: "参悟"; width: 300 }
    }
}
