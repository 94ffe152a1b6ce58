import QtQuick
import Engine
import "../../kit"
import "../阵容"

HubPage {
    title: "寻宝"
    time: "day"

    component Grade: Tab {
        id: tab
        property string word
        property alias countName: count.name
        width: 240
        selected: mark.shown
        Group { id: mark; name: "对号"; shown: false }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Label { text: tab.word }
            Label { id: count }
        }
    }

    // One boat: the beast aboard, its yield, and its tokens.
    component Berth: Plate {
        id: berth
        property int slot
        width: 490
        height: 360

        Pressable {
            name: "派遣" + berth.slot
            call: "选择弟子方法"; argument: berth.slot
            x: 24; y: 24
            width: 190; height: 190

            Picture { anchors.centerIn: parent; size: 150; source: "pic/行舟/空位" }
            Seal { id: aboard; name: "品质图" + berth.slot; details: false; shown: false; anchors.centerIn: parent; size: 190 }
        }
        Caption { visible: !aboard.shown; x: 24; y: 228; width: 190; align: Text.AlignHCenter; text: "点击派遣灵兽" }
        Caption { x: 250; y: 34; text: "收益加成" }
        Label { name: "T收益加成" + berth.slot; x: 250; y: 80; size: Theme.titleText; color: Theme.brightGold }
        Button { name: "使用寻宝符按钮" + berth.slot; call: "添加行舟令方法"; argument: berth.slot; x: 250; y: 150; width: 100; height: 100 }
        Caption { x: 364; y: 180; text: "加寻宝符" }
        Button { name: "重置行舟" + berth.slot; label: "撤下"; plain: true; call: "重置位置方法"; argument: berth.slot; x: 250; y: 262; width: 200 }
    }

    Group {
        Picture { name: "按钮图0"; shown: false; source: "pic/行舟/寻宝符_暗" }
        Picture { name: "按钮图1"; shown: false; source: "pic/行舟/寻宝符" }
    }

    Card {
        Paragraph { width: parent.width; text: "每日可派遣至多四只灵兽乘舟寻宝，归来时带回碧玉与指点经验。金色灵兽收益更丰，每张寻宝符再添一倍收益。" }
        Actions {
            spacing: 48
            Stat { label: "寻宝符"; name: "T行舟令数量" }
            Stat { label: "今日已用"; name: "T今日使用数量" }
        }
        Label { name: "寻宝倒计时"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
    }
    Cells {
        columns: 2
        spacing: 28
        Berth { slot: 0 }
        Berth { slot: 1 }
        Berth { slot: 2 }
        Berth { slot: 3 }
    }
    Actions {
        Button { name: "行舟按钮"; label: "扬帆寻宝"; width: 360; components: "不连点按钮" }
        Button { name: "收宝按钮"; label: "收取宝物"; width: 360; shown: false; components: "不连点按钮" }
    }

    Later {
        SubPage {
            name: "弟子选择页面"
            closeName: "退出弟子选择"
            title: "派遣灵兽"

            Row {
                spacing: 16
                Grade { name: "查看全部"; word: "全部"; countName: "T弟子数量" }
                Grade { name: "查看甲"; word: "甲级"; countName: "T甲弟子数量" }
                Grade { name: "查看乙"; word: "乙级"; countName: "T乙弟子数量" }
                Grade { name: "查看丙"; word: "丙级"; countName: "T丙弟子数量" }
            }
            PagedList {
                name: "弟子列表"
                source: 3007
                emptyText: "还没有这一品级的灵兽"
                row: ChoiceRow {
                    sealName: "品质头像"; titleName: "弟子名字"
                    action: "操作0"; label: "派遣"; secondAction: "操作1"

                    Stat { name: "弟子等级"; label: "等级" }
                    Stat { name: "突破数"; label: "突破" }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "行舟结果页面"
            title: "寻宝归来"
            closeName: ""

            Caption { width: parent.width; align: Text.AlignHCenter; text: "灵兽们满载而归" }
            Stack {
                name: "寻宝结果父物体"
                spacing: 16

                Repeater {
                    model: 4
                    Plate {
                        name: "归来" + index
                        width: 820
                        height: 190

                        Seal { name: "品质图"; tag: ""; details: false; x: 20; y: 15; size: 160 }
                        Group {
                            name: "结果"
                            tag: ""
                            x: 210
                            y: 20
                            width: 590
                            height: 150

                            Column {
                                spacing: 12
                                Group { name: "玄石"; tag: ""; width: 260; height: 56; Chip { name: "玄石数量"; tag: ""; source: "pic/玄玉"; width: 260; height: 56; color: Theme.well } }
                                Group { name: "指点"; tag: ""; width: 260; height: 56; Chip { name: "指点数量"; tag: ""; source: "pic/奖励/32"; width: 260; height: 56; color: Theme.well } }
                            }
                            Group { name: "金叶子"; tag: ""; x: 300; width: 260; height: 56; Chip { name: "金叶子数量"; tag: ""; source: "pic/jinyezi"; width: 260; height: 56; color: Theme.well } }
                        }
                    }
                }
            }
            Actions { Button { name: "确认结果按钮"; label: "确定"; width: 300 } }
        }
    }
}
