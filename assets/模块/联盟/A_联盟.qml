import QtQuick
import Engine
import "../../kit"

Page {
    id: page

    title: "宗盟"

    Item {
        width: parent.width
        height: page.bodyHeight

        Gate { name: "加入联盟UI"; anchors.fill: parent }
        Later {
            anchors.fill: parent
            Hall { name: "联盟UI"; shown: false; anchors.fill: parent }
        }
    }

    Later {
        Dialog {
            name: "创建联盟面板"
            title: "创建宗盟"
            closeName: "退出创建联盟面板"

            Picture { size: 200; anchors.horizontalCenter: parent.horizontalCenter; source: "pic/联盟/盟旗" }
            // 85 of these characters fill the 255 bytes that a name may have.
            Input { name: "Input联盟名字"; hint: "请输入宗盟名字（仅限汉字）"; allowed: "\u4e00-\u9fa5"; limit: 85 }
            Actions {
                spacing: 16

                Caption { height: 60; text: "花费灵石" }
                Chip { source: "pic/yuanbao"; text: "200"; width: 170; color: Theme.well }
            }
            Actions { Button { name: "确认创建联盟按钮"; label: "创建" } }
        }
    }
    Later {
        Dialog {
            name: "加入联盟面板"
            title: "加入宗盟"
            closeName: "退出加入联盟面板"
            cardWidth: 1020

            PagedList { name: "加入联盟列表"; source: 8001; rows: 4; emptyText: "暂时没有招人的宗盟"; row: AllianceRow {} }
            Actions {
                Button { name: "换一批联盟按钮"; label: "换一批"; quiet: true }
                Button { name: "一键申请按钮"; label: "一键申请" }
            }
        }
    }
    Later {
        Dialog {
            name: "人员审批面板"
            title: "入盟审批"
            closeName: "退出人员审批面板"
            cardWidth: 1020

            PagedList {
                name: "申请列表"
                source: 8002
                emptyText: "暂时没有人申请入盟"
                row: ListRow {
                    height: 150

                    Picture { x: 24; y: 23; size: 104; source: "pic/联盟/宗门" }
                    Label { name: "申请人name"; x: 150; y: 26; width: 380; size: Theme.largeText; color: Theme.brightGold }
                    Caption { name: "等级"; x: 150; y: 84 }
                    Button { name: "拒绝审批"; label: "拒绝"; plain: true; x: 552; y: 31; width: 170 }
                    Button { name: "同意审批"; label: "同意"; quiet: true; x: 738; y: 31; width: 170 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "成员面板"
            title: "宗盟成员"
            closeName: "退出成员面板"
            cardWidth: 1020

            PagedList { name: "成员列表"; source: 8008; rows: 6; emptyText: "没有读到成员名册"; row: MemberRow {} }
        }
    }
    Later {
        Dialog {
            name: "修改联盟公告面板"
            title: "修改公告"
            closeName: "关闭修改公告按钮"
            cardWidth: 1020

            Input { name: "Inp_修改公告"; hint: "写几句话给盟中的道友"; limit: 80 }
            Caption { text: "公告最多50字，全盟可见" }
            Actions { Button { name: "确认修改公告按钮"; label: "发布" } }
        }
    }
    Later {
        Dialog {
            name: "参拜盟主面板"
            title: "参拜盟主"
            closeName: "退出参拜盟主面板"

            Caption { width: parent.width; centred: true; text: "本周大师赛的盟主，受众宗门敬仰" }
            Plate {
                height: 300

                Picture { x: 36; y: 40; size: 220; source: "pic/联盟/参拜" }
                Label { name: "T盟主name"; x: 290; y: 40; width: 560; height: 64; size: Theme.titleText; color: Theme.brightGold }
                Stat { label: "所在宗盟"; name: "T盟主联盟name"; x: 290; y: 130 }
                Stat { label: "一号位灵兽"; name: "T一号位弟子"; x: 290; y: 200 }
            }
            Stat { label: "距下次报名"; name: "T下次报名时间"; anchors.horizontalCenter: parent.horizontalCenter }
            Caption { width: parent.width; centred: true; size: Theme.smallText; text: "每日可参拜一次，可获得灵石" }
            Actions { Button { name: "确认参拜按钮"; labelName: "T参拜文字"; label: "参拜" } }
        }
    }
    Later {
        Dialog {
            name: "点睛面板"
            title: "宗盟事务"
            closeName: "退出点睛面板"

            Caption { width: parent.width; centred: true; text: "每日可为宗盟处理一次事务，增长宗盟经验" }
            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter

                Plate {
                    width: 400; height: 420

                    Picture { y: 36; size: 160; anchors.horizontalCenter: parent.horizontalCenter; source: "pic/联盟/事务" }
                    Label { y: 214; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: "普通事务" }
                    Caption { y: 270; width: parent.width; centred: true; size: Theme.smallText; text: "免费" }
                    Button { name: "确认点睛按钮"; quiet: true; x: 60; y: 316; width: 280; Label { name: "T点睛文字"; anchors.fill: parent; centred: true } }
                }
                Plate {
                    width: 400; height: 420

                    Picture { y: 36; size: 160; anchors.horizontalCenter: parent.horizontalCenter; source: "pic/联盟/盟旗" }
                    Label { y: 214; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: "高级事务" }
                    Row {
                        y: 266; spacing: 8; anchors.horizontalCenter: parent.horizontalCenter
                        Picture { size: 44; source: "pic/yuanbao" }
                        Caption { size: Theme.smallText; text: "100灵石"; height: 44 }
                    }
                    Button { name: "确认点金睛按钮"; x: 60; y: 316; width: 280; Label { name: "T点金睛文字"; anchors.fill: parent; centred: true } }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "猜拳面板"
            title: "宗盟猜拳"
            closeName: "退出猜拳面板"
            cardWidth: 1000

            Caption { width: parent.width; centred: true; size: Theme.smallText; text: "老虎吃鸡，鸡啄棒子，棒子打老虎；出拳后30分钟内无人应对亦有奖励" }
            Plate {
                height: 220

                Stat { label: "等待应对"; name: "T守方name"; x: Theme.padding; y: 24 }
                Stat { label: "剩余时间"; name: "T猜拳倒计时"; x: Theme.padding; y: 88 }
                Stat { label: "今日次数"; name: "T猜拳次数"; x: Theme.padding; y: 152 }
                Button { name: "点击猜拳按钮"; label: "出拳"; x: parent.width - width - Theme.padding; y: 66; width: 240 }
            }
            Heading { width: parent.width; text: "猜拳战绩" }
            Item {
                width: parent.width; height: 640

                ScrollView { name: "猜拳战绩父物体"; anchors.fill: parent; spacing: 10 }
                Panel { name: "猜拳空战绩"; anchors.fill: parent; EmptyNote { text: "今日还没有人猜拳" } }
            }
        }
    }
    Prototype {
        Plate {
            name: "猜拳战绩预制体"; tag: "UI不检查"; shown: false; width: 912; height: 110
            Picture { x: 24; y: 23; size: 64; source: "pic/联盟/猜拳" }
            Label { name: "T战绩"; x: 108; y: 0; width: 780; height: 110; middle: true; wrap: true; size: Theme.captionText; text: "一局猜拳" }
        }
    }
    Later {
        Dialog {
            name: "选择猜拳页面"
            title: "选择出拳"
            closeName: "关闭选择猜拳页面"

            Row {
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: [{ "拳": "老虎", "号": 1 }, { "拳": "棒子", "号": 2 }, { "拳": "鸡", "号": 3 }]
                    Pressable {
                        name: "出拳" + modelData.拳; call: "选择猜拳"; argument: modelData.号
                        width: 240; height: 300

                        Lacquer {}
                        Picture { y: 24; size: 180; anchors.horizontalCenter: parent.horizontalCenter; source: "pic/联盟/" + modelData.拳 }
                        Label { y: 222; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: modelData.拳 }
                    }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "猜拳结果页面"
            title: "猜拳结果"
            closeName: "关闭猜拳结果页面"

            Label { name: "T猜拳结果"; width: parent.width; centred: true; size: Theme.titleText; color: Theme.brightGold }
            Stack {
                name: "猜拳奖励"
                Caption { width: parent.width; centred: true; text: "获得奖励" }
                Actions {
                    Chip { source: "pic/玄玉"; text: "42000" }
                    Chip { source: "pic/道具图/3"; text: "10" }
                }
            }
        }
    }
    Later {
        ContestPage { name: "紫金之巅面板" }
    }
    Later {
        BracketsPage { name: "查看对阵页面" }
    }
    ContestLists {}
    Later {
        Dialog {
            name: "联盟对阵详情"
            title: "宗盟详情"
            closeName: "关闭联盟对阵详情"

            Actions {
                spacing: 16

                Tab { name: "联盟详情按钮"; label: "成员" }
                Tab { name: "联盟对局按钮"; label: "对局" }
            }
            Well {
                height: 760

                EmptyNote { visible: !members.height; text: "没有读到成员" }
                ScrollView {
                    anchors { fill: parent; margins: 20 }

                    Stack { id: members; name: "联盟成员情况"; spacing: 12 }
                }
                Panel {
                    name: "联盟对局情况"
                    shown: false
                    anchors.fill: parent

                    Caption { anchors.centerIn: parent; text: "暂无对局记录" }
                }
            }
        }
    }
    Prototype {
        Group {
            name: "成员血量模板"
            shown: false
            width: 790
            height: 80

            Lacquer {}
            Label { name: "名字"; x: 28; width: 440; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
            Label { name: "血量"; x: 470; width: 290; align: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Later {
        Dialog {
            name: "荣耀之巅报名说明页面"
            title: "荣耀之巅"
            closeName: "关闭荣耀之巅报名说明页面按钮"

            HelpText {
                text: "1.每周一为报名日，宗盟成员各自报名，择东、西、南、北四条赛道之一，各有加成；19:00前可提交阵容，以当时阵容出战。\n\n"
                    + "2.周一21:00与21:30举行两轮筛选，每条赛道决出十六个宗盟。\n\n"
                    + "3.周二21:00起每四分钟一轮，各赛道依次决出8强、4强与路冠军；四路冠军再争两个决赛名额，21:21公布最终名次。\n\n"
                    + "4.对阵表公布后，可预测冠军，支持心仪的宗盟。"
            }
        }
    }
    Later {
        Dialog {
            name: "奖励说明详情"
            title: "奖励说明"
            closeName: "关闭奖励说明详情按钮"

            HelpText {
                text: "1.决赛结束后，按宗盟最终名次发放奖励，名次越高，奖励越丰厚。\n\n"
                    + "2.宗盟分天榜、地榜两榜排名，各榜前二十名皆有奖励。\n\n"
                    + "3.所支持的宗盟名列前茅，宗主另有竞猜奖励。"
            }
        }
    }
    Later {
        Question {
            name: "退出联盟确认面板"
            title: "退出宗盟"
            text: "确定要退出宗盟吗？\n再想回来，须重新申请。"
            yes: "确认退出联盟按钮"
            no: "取消退出联盟按钮"
        }
    }
    Later {
        Question {
            name: "解散联盟确认面板"
            title: "解散宗盟"
            text: "确定要解散宗盟吗？\n所有成员都将离开，且无法恢复。"
            yes: "确认解散联盟按钮"
            no: "取消解散联盟按钮"
        }
    }
    Later {
        Question {
            name: "除名成员确认面板"
            title: "除名成员"
            subjectName: "T除名成员"
            text: "确定要将这位成员除名吗？"
            yes: "确认除名按钮"
            no: "取消除名按钮"
        }
    }
    Later {
        Question {
            name: "弹劾盟主确认面板"
            title: "弹劾盟主"
            text: "确定要弹劾盟主吗？\n弹劾成功后，盟主之位将会易主。"
            yes: "确认弹劾按钮"
            no: "取消弹劾按钮"
        }
    }
}
