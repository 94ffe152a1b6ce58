import QtQuick
import Engine
import "../../kit"
import "../阵容"

// The wishing platform: the wish disciple, the points chests, the wishes, and the board of one wish's result.
HubPage {
    id: page
    title: "许愿台"

    Card {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Caption { text: "本期目标"; size: Theme.text }
            Label { name: "T目标弟子"; size: Theme.largeText }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Caption { text: "许愿灵兽"; size: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            Label { name: "T设置弟子"; size: Theme.largeText; anchors.verticalCenter: parent.verticalCenter }
            Button { name: "设置许愿弟子按钮"; label: "设置"; quiet: true; width: 160 }
        }
        Caption { width: parent.width; centred: true; text: "每次许愿必得一份灵兽或魂魄，许愿灵兽更易现身" }
    }
    Plate {
        height: 290

        Label { name: "T当前积分"; x: Theme.padding; y: 24; size: Theme.largeText; color: Theme.brightGold }
        Caption { x: parent.width - width - Theme.padding; y: 32; text: "每次许愿得积分，点宝箱查看奖励" }
        Row {
            x: (parent.width - width) / 2
            y: 100
            spacing: 12
            Repeater {
                model: [50, 120, 200, 350, 550, 800]
                Button { required property int modelData; required property int index; name: "积分宝箱" + (index + 1); label: modelData + "分"; quiet: true; width: 150; call: "点击积分宝箱"; argument: index }
            }
        }
        Caption { x: Theme.padding; y: 222; text: "积分累计达到即可开启对应宝箱，每个宝箱仅可开启一次" }
    }
    Label { name: "T许愿免费"; width: parent.width; centred: true; color: Theme.good }

    footer: Actions {
        height: 120
        Button { name: "许愿按钮"; label: "许愿 · 300灵石"; width: 440; height: 108 }
        Button { name: "十连许愿按钮"; label: "十连 · 3000灵石"; width: 440; height: 108; quiet: true }
    }

    Later {
        Dialog {
            name: "选择许愿弟子页面"
            title: "选择许愿灵兽"
            closeName: "退出选择闭关弟子页面"
            cardWidth: 1064

            PagedList {
                source: 3001
                rows: 4
                emptyText: "还没有金色灵兽"
                row: ChoiceRow {
                    sealName: "品质头像"; titleName: "弟子名字"
                    action: "操作0"; label: "许愿"
                    Stat { name: "弟子等级"; label: "等级" }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "积分宝箱奖励预览"
            title: "宝箱奖励"
            closeName: "关闭积分宝箱奖励预览"

            Stack { name: "奖励父物体"; spacing: 10 }
            Prototype {
                Panel {
                    name: "预览预制体"
                    shown: false
                    width: 820
                    height: 100

                    Well { anchors.fill: parent }
                    Button { name: "奖励名字按钮"; labelName: "奖励名字"; plain: true; x: 16; y: 6; width: 520; height: 88 }
                    Label { name: "奖励数量"; x: 580; width: 220; height: parent.height; centred: true }
                }
            }
            Actions { Button { name: "领取积分宝箱按钮"; labelName: "T宝箱领取文字"; label: "领取"; width: 300 } }
        }
    }
    Later {
        Dialog {
            name: "抽卡提示板"
            title: "许愿结果"
            closeName: ""

            Paragraph { name: "T抽中描述"; align: Text.AlignHCenter }
            Label { name: "T抽中弟子"; width: parent.width; centred: true; size: Theme.titleText }
            Actions {
                Button { name: "关闭抽卡提示"; label: "收下"; shown: false }
                Button { name: "转化万能按钮"; label: "转化"; quiet: true; shown: false }
            }
        }
    }
}
