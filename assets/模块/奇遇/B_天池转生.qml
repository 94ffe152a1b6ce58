import QtQuick
import Engine
import "../../kit"
import "../阵容"

Page {
    title: "天池转生"
    time: "night"
    header: Button { name: "查看天池转生说明按钮"; label: "说明"; quiet: true }

    component Line: Label { width: parent.width; centred: true }

    Item {
        width: parent.width
        height: 760

        Picture { anchors.centerIn: parent; size: 740; source: "battle/circle"; tint: Theme.azure }
        Floating { anchors.centerIn: parent; Icon { size: 360; icon: "lotus" } }
    }
    footer: Card {
        Paragraph { visible: !preview.shown; align: Text.AlignHCenter; text: "180级以上的金色灵兽可入天池转生一次，\n取回培养所耗的资源。" }
        Stack {
            id: preview
            name: "可获得页面"
            shown: false

            Heading { name: "T转生弟子" }
            Caption { width: parent.width; centred: true; text: "转生后可获得" }
            Line { name: "T潜力" }
            Actions { spacing: 0; Label { text: "培养丹" } Label { name: "T培养丹" } }
            Line { name: "T指点经验" }
            Actions { Button { name: "关闭可获得页面"; label: "再想想"; plain: true } }
        }
        Actions {
            Button { name: "选择弟子按钮"; label: "选择灵兽"; quiet: true; width: 340; height: 100 }
            Button { name: "转生按钮"; label: "转生"; width: 340; height: 100 }
        }
    }

    Later {
        SubPage {
            name: "选择转生弟子页面"
            title: "选择灵兽"
            closeName: "退出选择转生弟子页面"

            PagedList {
                source: 3005
                emptyText: "没有可以转生的灵兽"
                row: ListRow {
                    Seal { name: "品质头像"; x: 32; y: 35; details: false }
                    Label { name: "弟子名字"; x: 212; y: 48; size: Theme.largeText }
                    Stat { name: "弟子等级"; label: "等级"; x: 212; y: 122 }
                    Button { name: "选择转生弟子"; label: "选择"; x: 756; y: 66 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "转生结果页面"
            title: "转生所得"
            closeName: "关闭转生结果按钮"
            cardWidth: 760

            Actions { Icon { size: 180; icon: "lotus"; tint: Theme.brightGold } }
            Line { name: "T获得潜力" }
            Line { name: "T获得培养丹" }
            Line { name: "T获得指点" }
        }
    }
    Later {
        Dialog {
            name: "天池转生说明详情"
            title: "转生说明"
            closeName: "关闭天池转生说明详情按钮"

            HelpText {
                text: "达到180级的金色灵兽可以进入天池转生。\n\n转生会返还潜力、培养丹与指点经验，选定灵兽后可先查看数额。\n\n"
                    + "每只灵兽只能转生一次，转生后无法撤销。"
            }
        }
    }
}
