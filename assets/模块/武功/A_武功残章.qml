import QtQuick
import Engine
import "../../kit"

// The hints point at the first row's button (399, 351) and at the first opponent's (335, 221).
Page {
    title: "仙法残章"

    component Piece: Panel {
        id: piece
        property int number
        name: "残章" + number
        width: 92
        height: 100

        Well { anchors.fill: parent }
        Icon { y: 6; size: 48; anchors.horizontalCenter: parent.horizontalCenter; icon: "scroll-unfurled"; tint: count.text === "0" ? Theme.stone : Theme.brightGold }
        Label { id: count; name: "残章" + piece.number + "数量"; y: 56; width: parent.width; centred: true; size: Theme.captionText; color: text === "0" ? Theme.alarm : Theme.paper }
    }
    component Action: Panel { x: 821; y: 61; width: 164; height: Theme.touch }
    component Opponent: Well {
        id: opponent
        property int number
        height: 220

        Label { name: "对手" + opponent.number + "名字"; x: 28; y: 24; width: 440; size: Theme.largeText; color: Theme.brightGold }
        Stat { name: "对手" + opponent.number + "等级"; label: "等级"; x: 500; y: 30 }
        Paragraph { name: "对手" + opponent.number + "阵容详情"; x: 12; y: 96; width: 660; height: 100; size: Theme.captionText }
        Button { name: "抢夺按钮" + opponent.number; label: "抢夺"; x: 701; y: 66; width: 180 }
    }

    Plate {
        height: 136

        Icon { x: 28; y: 24; size: 88; icon: "scroll-unfurled"; tint: Theme.gold }
        Paragraph { x: 140; width: 840; anchors.verticalCenter: parent.verticalCenter; size: Theme.captionText; text: "集齐残章即可拼合仙法：金色需六种，其余需三种。\n缺少的残章，可消耗元气向其他宗门抢夺。" }
    }
    PagedList {
        source: 2201
        emptyText: "残章都已拼合完了"
        row: ListRow {
            height: 210

            Seal { name: "品质头像"; x: 24; y: 30 }
            Picture { name: "品质白字图"; x: 198; y: 22; size: 48 }
            Label { name: "残章名字"; x: 256; y: 20; width: 500; size: Theme.largeText }
            Row {
                x: 198; y: 86
                spacing: 8

                Repeater { model: 6; Piece { number: index + 1 } }
            }
            Action { name: "合成残章开关"; Button { name: "操作0"; label: "拼合"; width: parent.width } }
            Action { name: "抢夺残章开关"; Button { name: "操作1"; label: "抢夺"; quiet: true; width: parent.width } }
        }
    }

    Later {
        Dialog {
            name: "抢夺武功残章页面"
            title: "抢夺残章"
            closeName: "关闭抢夺武功残章按钮"
            cardWidth: 1000

            Item {
                width: parent.width
                height: 40

                Stat { name: "T抢夺目标"; label: "目标" }
                Stat { name: "T当前元气"; label: "每次消耗1点元气，现有"; anchors.right: parent.right }
            }
            Opponent { number: 1 }
            Opponent { number: 2 }
            Opponent { number: 3 }
            Actions {
                Button { name: "换一批对手按钮"; label: "换一批"; quiet: true }
                Button { name: "一键抢残章按钮"; label: "一键抢夺"; quiet: true }
            }
        }
    }
    Later {
        Dialog {
            name: "抢夺结果页面"
            title: "抢夺结果"
            closeName: ""
            cardWidth: 760

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 160; icon: "scroll-unfurled"; tint: Theme.gold }
            Label { name: "T抢夺结果"; width: parent.width; centred: true; size: Theme.largeText }
            Actions { Button { name: "关闭抢夺结果页面"; label: "确定" } }
        }
    }
    Later {
        Dialog {
            name: "一键抢残章页面"
            title: "一键抢夺"
            closeName: "关闭一键夺取残章按钮"

            Paragraph { name: "T拼合残章"; centred: true }
            Actions {
                spacing: 16

                Button { name: "夺取残章jian"; label: "－"; quiet: true; width: 110 }
                Well {
                    width: 200
                    height: Theme.touch

                    Label { name: "使用数量"; anchors.centerIn: parent; size: Theme.titleText; color: Theme.brightGold }
                }
                Button { name: "夺取残章jia"; label: "＋"; quiet: true; width: 110 }
            }
            Actions {
                spacing: 12

                CheckBox {
                    name: "自动补充元气按钮"

                    Picture { name: "对号"; tag: ""; shown: false; anchors.fill: parent; source: "图集/选中/0" }
                }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "元气不足时自动服用元气丹" }
            }
            Caption { width: parent.width; centred: true; text: "观看一段广告后开始，月卡与终身卡无需观看" }
            Actions {
                Button { name: "一键残章说明按钮"; label: "说明"; plain: true }
                Button { name: "取消一键夺取残章"; label: "取消"; plain: true }
                Button { name: "确定一键夺取残章"; label: "开始" }
            }
        }
    }
    Later {
        Dialog {
            name: "一键抢残章说明"
            title: "一键抢夺说明"
            closeName: "关闭一键抢残章说明"

            HelpText { text: "一键抢夺会连续抢夺缺少的残章，集齐后自动拼合，直到拼合出所选的本数，或元气用尽。\n\n每次抢夺消耗1点元气，宗门与上阵灵兽照常获得经验。\n\n勾选自动服用后，元气用尽时会服用背包中的元气丹，继续抢夺。" }
        }
    }
    Later {
        Dialog {
            name: "一键抢夺结果页面"
            title: "抢夺结果"
            closeName: ""

            Heading { name: "T拼合武功数量" }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                Stat { name: "T门派经验"; label: "宗门经验"; color: Theme.good }
                Stat { name: "T上阵弟子经验"; label: "上阵灵兽经验"; color: Theme.good }
                Stat { name: "T消耗元气"; label: "消耗元气" }
                Stat { name: "T消耗玉蜂蜜"; label: "服用元气丹" }
                Stat { name: "T剩余玉蜂蜜"; label: "剩余元气丹" }
            }
            Actions { Button { name: "关闭一键抢夺结果页面"; label: "确定" } }
        }
    }
}
