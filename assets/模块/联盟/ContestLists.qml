import QtQuick
import Engine
import "../../kit"

// The lists of the contest page: the alliances that can be backed for the title and their members, this week's
// boards, and the player's battles of the current stage.
Group {
    Later {
        Dialog {
            name: "预测冠军列表"
            title: "预测冠军"
            closeName: "退出预测冠军按钮"
            cardWidth: 1020

            Caption { width: parent.width; centred: true; text: "每周可支持一个宗盟，所支持的宗盟名列前茅，另有奖励" }
            PagedList {
                name: "预测联盟列表"
                source: 8801
                rows: 5
                emptyText: "对阵表公布后，方可预测冠军"
                row: ListRow {
                    height: 150

                    Picture { x: 24; y: 23; size: 104; source: "pic/联盟/盟旗" }
                    Label { name: "联盟名字"; x: 150; y: 22; width: 420; size: Theme.largeText; color: Theme.brightGold }
                    Caption { name: "T剩余人数"; x: 150; y: 88 }
                    Caption { name: "T支持人数"; x: 360; y: 88 }
                    Button { name: "详情按钮"; label: "成员"; quiet: true; x: 580; y: 31; width: 150 }
                    Panel {
                        name: "支持按钮显示"
                        x: 746; y: 31; width: 150; height: Theme.touch

                        Button { name: "支持按钮"; label: "支持"; width: 150 }
                    }
                    Panel {
                        name: "已支持按钮显示"
                        x: 746; y: 31; width: 150; height: Theme.touch

                        Well { anchors.fill: parent; color: Theme.stone }
                        Label { anchors.centerIn: parent; text: "已支持"; color: Theme.brightGold }
                    }
                }
            }
        }
    }
    Later {
        Question {
            name: "确认预测面板"
            title: "支持宗盟"
            subjectName: "T确认预测联盟"
            text: "确定支持这个宗盟夺冠吗？\n本周支持之后不可更改。"
            yes: "确认预测按钮"
            no: "关闭确认预测按钮"
        }
    }
    Later {
        Dialog {
            name: "支持联盟详情"
            title: "宗盟成员"
            closeName: "关闭支持联盟详情"
            cardWidth: 1020

            Well {
                height: 900

                EmptyNote { visible: !supporters.height; text: "没有读到成员" }
                ScrollView {
                    anchors { fill: parent; margins: 20 }

                    Stack { id: supporters; name: "支持联盟人员父物体"; spacing: 12 }
                }
            }
        }
    }
    Prototype {
        Group {
            name: "支持成员模板"
            shown: false
            width: 880
            height: 150

            Lacquer {}
            Label { name: "联盟名字"; x: 28; y: 20; width: 560; color: Theme.brightGold }
            Row {
                x: 640; y: 20
                spacing: 8

                Caption { text: "等级"; height: level.height }
                Label { id: level; name: "等级" }
            }
            Label { name: "阵容详情"; x: 28; y: 82; width: 824; size: Theme.captionText }
        }
    }

    Later {
        Dialog {
            name: "排行榜页面"
            title: "本周排行"
            closeName: "关闭排行榜页面"
            cardWidth: 1020

            Actions {
                spacing: 16

                Tab { name: "联盟榜tab"; label: "宗盟榜"; selected: true }
                Tab { name: "个人榜tab"; label: "个人榜" }
                Tab { name: "新秀榜tab"; label: "新秀榜" }
            }
            Panel {
                name: "联盟排名列表"
                width: parent.width
                height: ranks.height

                PagedList {
                    id: ranks
                    name: "联盟列表"
                    source: 8004
                    rows: 6
                    emptyText: "本周尚无排名"
                    row: ListRow {
                        height: 110

                        Label { name: "T排名"; x: 20; width: 130; centred: true; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; color: Theme.brightGold }
                        Label { name: "名字"; x: 170; width: 500; anchors.verticalCenter: parent.verticalCenter }
                        Stat { name: "等级"; label: "等级"; x: 700; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "战报列表"
            title: "本轮战报"
            closeName: "关闭战报列表"
            cardWidth: 1020

            PagedList {
                name: "战报记录列表"
                source: 8003
                rows: 5
                emptyText: "本轮尚无战报"
                row: ListRow {
                    height: 130

                    Label { name: "战斗方1"; x: 24; width: 290; anchors.verticalCenter: parent.verticalCenter; align: Text.AlignRight }
                    Panel {
                        name: "战斗方1胜利"
                        x: 290; y: 6; width: win1.width; height: win1.height

                        Badge { id: win1; text: "胜"; color: Theme.cinnabar; edged: false; size: 22 }
                    }
                    Label { x: 330; width: 100; centred: true; anchors.verticalCenter: parent.verticalCenter; text: "VS"; color: Theme.muted }
                    Label { name: "战斗方2"; x: 446; width: 290; anchors.verticalCenter: parent.verticalCenter }
                    Panel {
                        name: "战斗方2胜利"
                        x: 446; y: 6; width: win2.width; height: win2.height

                        Badge { id: win2; text: "胜"; color: Theme.cinnabar; edged: false; size: 22 }
                    }
                    Button { name: "战斗回放"; label: "回放"; quiet: true; x: 770; y: 21; width: 150 }
                }
            }
        }
    }
}
